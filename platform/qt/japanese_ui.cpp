#include "platform/qt/japanese_ui.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "platform/qt/design_fonts.h"

namespace platform {

void InstallJapaneseUi() {
  const QLocale japanese(QLocale::Japanese, QLocale::Japan);
  QLocale::setDefault(japanese);
  // qtbase holds the texts of the widgets and standard dialogs. Without the
  // translations installed Qt keeps its English texts; the programs still run.
  QCoreApplication* app = QCoreApplication::instance();
  const QString name = QStringLiteral("qtbase_ja");
  if (!app->findChild<QTranslator*>(name, Qt::FindDirectChildrenOnly)) {
    auto* translator = new QTranslator(app);
    translator->setObjectName(name);
    if (translator->load(japanese, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
      QCoreApplication::installTranslator(translator);
    } else {
      delete translator;
    }
  }
  InstallDesignFontSubstitutions();
  QApplication::setFont(DesignDefaultFont());
}

}  // namespace platform
