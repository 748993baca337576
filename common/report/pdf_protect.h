#pragma once
// Protection of a written PDF: AES-256 encryption (revision 6) with the
// user's open password and an owner password drawn at random for this file
// and forgotten at once, so that nobody can lift the permissions. The PDF
// is taken and given back in memory: an unprotected copy never reaches the
// disk. The caller's password is only read; nothing here logs, writes or
// keeps it.

#include <string>
#include <string_view>

namespace report {

// The permissions of the report's PDF panel: 4 print, 8 change and
// assemble, 16 copy and accessibility. Annotations and form filling are
// always allowed, as the panel's note tells the user.
struct PdfPermissions {
  bool Print = false;
  bool Modify = false;
  bool Copy = false;
};

// The permission sum of the panel's three boxes (4, 8, 16).
int PermissionSum(const PdfPermissions& p);

// The encrypted PDF; std::runtime_error when the input is no PDF qpdf can
// read or the password is empty.
std::string ProtectPdf(std::string_view pdf, std::string_view userPassword, const PdfPermissions& permissions);

// Overwrites a text's characters before it is released.
void WipeText(std::string& text);

}  // namespace report
