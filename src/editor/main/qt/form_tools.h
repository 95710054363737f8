#pragma once
// The Tools menu of the main window: the engine's document tools on the current document (lower and upper case,
// tags removed, attribute values quoted, the template, HTML Tidy with and without its window), the choice of the
// current HTML Tidy profile, the conversion of a file's format, the engine's Tools options, the outside editor, and
// View > "View with Browser/External Viewer".
#include <QObject>

#include <memory>
#include <string>
#include <vector>

#include "editor/main/inserter_variables.h"

class QAction;
class QMenu;
class TBRDQEForm;
class fileinfoclass;
struct InserterItem;

namespace mainwin {

class FormDropAndLog;
class FormHelp;

class FormTools : public QObject {
 public:
  explicit FormTools(TBRDQEForm &form);
  ~FormTools() override;
  // The Drag and Drop menu and the logging commands.
  FormDropAndLog &dropAndLog() { return *dropAndLog_; }
  // The Help menu's topic and dynamic help.
  FormHelp &help() { return *help_; }

  // Runs tool jobType on the current document (its text replaced) and renews the caption.
  int32_t runTool(int32_t jobType);
  // Tools > "Convert Text File Format...": asks for a file (starting at the last one converted) and has the engine
  // rewrite it with the line ends and encoding of the Tools options. 1 when no file was chosen, else the tool's
  // outcome (runToolOnDocument).
  int32_t convertTextFile();
  // The profile names of "Select Current Profile" (rebuilt only when the engine's list changed).
  const std::vector<std::u16string> &profileNames() const { return profiles_; }
  int32_t profileRebuilds() const { return rebuilds_; }
  // The outside editor's program: the configured path, else the first one found on the search path.
  std::u16string outsideEditor() const;
  // Saves the document when it has no file or is modified and the user agrees; true when it can be handed over.
  bool askSaveBeforeUse(fileinfoclass *document, std::u16string_view reason);
  // What the variables of inserter texts and programs read: the current document, the focused view's selection.
  VariableContext variableContext() const;
  // Editor popup > Selection > "Open File": opens the file the selection names (relative to the current document's
  // file) in a tab of its own.
  void openSelectedFile();
  // An inserter entry's program, started with its arguments (no shell); a failure goes to the status bar.
  void runInserterProgram(const InserterItem &entry);
  // Choosing an inserter entry that inserts text (its program first, when it has one).
  void insertInserterEntry(InserterItem &entry);

 private:
  // The Tools menu's first opening: the outside editor's item goes when there is none.
  void prepareToolsMenu(QMenu &tools);
  // The menu of the Main Toolbar's "Pretty Print and Fix" button: both HTML Tidy tools, the profiles (added as the
  // menu opens, before its separator) and the tool's help.
  void buildTidyButtonMenu();
  // The profile items, a separator and "Reload Profiles" into menu before before (null: at its end, then the items
  // are not marked as added).
  void addProfileItems(QMenu &menu, QAction *before, const std::vector<std::u16string> &hints);
  void buildProfiles();
  void editWithOutsideEditor();
  void viewExternal();

  TBRDQEForm &form_;
  std::unique_ptr<FormDropAndLog> dropAndLog_;
  std::unique_ptr<FormHelp> help_;
  QMenu *tidyMenu_ = nullptr;        // the Tidy button's menu (owned by the window)
  QAction *tidySeparator_ = nullptr; // its separator, before which the profile items go
  std::vector<std::u16string> profiles_;
  int32_t rebuilds_ = 0;
  int32_t convertFileType_ = 0; // the file type last used in the convert dialog (counted from 1)
};

} // namespace mainwin
