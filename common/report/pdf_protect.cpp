/*
 * Encrypts a PDF held in memory with qpdf and returns the result as a string of bytes. ProtectPdf
 * makes its own copies of both passwords, and its success and failure paths wipe them before it
 * returns or throws. The qpdf work sits in one try block, so whatever standard exception it raises
 * reaches the caller as a runtime_error with a common prefix.
 */
#include "common/report/pdf_protect.h"

// The smart pointers of qpdf 11 without the transition warnings.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

#include <array>
#include <random>
#include <stdexcept>

namespace report {

// Printing and copying allowed without changes gives 4 + 16 = 20.
int PermissionSum(const PdfPermissions& p) { return (p.Print ? 4 : 0) | (p.Modify ? 8 : 0) | (p.Copy ? 16 : 0); }

void WipeText(std::string& text) {
  // Writing through a volatile pointer keeps the compiler from dropping stores to a text that is
  // about to be cleared; clear() alone only resets the length.
  volatile char* p = text.data();
  for (std::size_t i = 0; i < text.size(); ++i) p[i] = 0;
  text.clear();
}

namespace {

// 32 random bytes as hexadecimal text.
std::string RandomOwnerPassword() {
  std::random_device device;
  std::string text;
  constexpr std::array<char, 16> kHex{'0', '1', '2', '3', '4', '5', '6', '7',
                                      '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
  for (int i = 0; i < 16; ++i) {
    // Each draw gives its low 16 bits as four digits, lowest first: 0x1A2B becomes "b2a1". Sixteen
    // draws make 64 digits.
    const unsigned v = device();
    for (int k = 0; k < 4; ++k) text.push_back(kHex[(v >> (4 * k)) & 0xF]);
  }
  return text;
}

}  // namespace

std::string ProtectPdf(std::string_view pdf, std::string_view userPassword, const PdfPermissions& permissions) {
  if (userPassword.empty()) throw std::runtime_error("a protected PDF needs an open password");
  std::string user(userPassword);
  std::string owner = RandomOwnerPassword();
  std::string out;
  try {
    QPDF document;
    document.setSuppressWarnings(true);
    // qpdf reads from this memory without copying it, so the caller's bytes must stay in place
    // until the writing is done.
    document.processMemoryFile("report", pdf.data(), pdf.size());
    QPDFWriter writer(document);
    writer.setOutputMemory();
    writer.setStaticID(false);
    writer.setR6EncryptionParameters(user.c_str(), owner.c_str(), /*accessibility*/ permissions.Copy,
                                     /*extract*/ permissions.Copy, /*assemble*/ permissions.Modify,
                                     /*annotate and form*/ true, /*form filling*/ true,
                                     /*modify other*/ permissions.Modify,
                                     permissions.Print ? qpdf_r3p_full : qpdf_r3p_none, /*encrypt metadata*/ true);
    writer.write();
    // The buffer is there only after write() has finished.
    const std::shared_ptr<Buffer> buffer = writer.getBufferSharedPointer();
    out.assign(reinterpret_cast<const char*>(buffer->getBuffer()), buffer->getSize());
  } catch (const std::exception& e) {
    WipeText(user);
    WipeText(owner);
    throw std::runtime_error(std::string("the PDF could not be protected: ") + e.what());
  }
  WipeText(user);
  WipeText(owner);
  return out;
}

}  // namespace report
