/*
 * Supplies the options code with Qt's fonts and a sound player that runs an external program.
 * Installing registers both and then the interface rules; removing undoes this in reverse order.
 */
#include "editor/app/qt/editor_backends.h"

#include <QFontDatabase>
#include <QFontInfo>

#include "editor/app/state/interface_rules.h"
#include "platform/fs_probe.h"
#include "platform/process.h"
#include "platform/sound_player.h"
#include "platform/system_info.h"

std::u16string QtEditorFontService::defaultMonospaceFamily() const {
  const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  // QFontInfo names the family actually matched, which can differ from the one requested.
  return QFontInfo(fixed).family().toStdU16String();
}

bool QtEditorFontService::hasFamily(std::u16string_view name) const {
  return QFontDatabase::hasFamily(QString::fromUtf16(name.data(), static_cast<qsizetype>(name.size())));
}

bool playSoundWithProgram(std::u16string_view file, bool) {
  if (fs::entryInfo(file).kind != fs::EntryKind::file) return false;
  for (const char16_t *name : soundPrograms) {
    const std::u16string program = sysinfo::findProgram(name);
    if (program.empty()) continue;
    // A relative name that begins with '-' would read as an option.
    std::u16string path(file);
    // For example, "-a.wav" becomes "./-a.wav".
    if (path.front() == u'-') path.insert(0, u"./");
    proc::RunOptions options;
    options.output = proc::Output::discard;
    options.error = proc::Output::discard;
    // The first program found decides the result; if it fails to start, the next one is not tried.
    return proc::start({program, path}, options);
  }
  return false;
}

namespace {

QtEditorFontService &fontService() {
  // Lives until the program ends, so the registered pointer stays valid.
  static QtEditorFontService service;
  return service;
}

} // namespace

void installEditorBackends() {
  setEditorFontService(&fontService());
  soundplayer::setPlayer(&playSoundWithProgram);
  installEditorInterfaceRules();
}

void removeEditorBackends() {
  removeEditorInterfaceRules();
  soundplayer::setPlayer({});
  setEditorFontService(nullptr);
}
