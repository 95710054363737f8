#pragma once
// The views of the options dialog's file, tool and external checker pages: Config File, Classic, Logging, Sound,
// Tools, HTTP Proxy, HTML Tidy, JavaScript Lint, JSHint, JSLint, Nsgmls and PHP Checker. Each page is built from the
// model's tables (engine/dialogs/options_pages_boxes.h: its check boxes and edit boxes) plus the controls of its
// own (buttons that act at once, the profile list, the radio group, notes), every widget named as its component.
// The page works on the dialog's working copy through its host.
#include <QWidget>

#include <cstdint>
#include <vector>

#include "engine/dialogs/options_pages_boxes.h"
#include "engine/dialogs/options_pages_files.h"

class ConfigClass;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace optionsview {

// What the pages need of their dialog.
class FilePagesHost {
public:
  virtual ~FilePagesHost() = default;
  virtual ConfigClass &workingCopy() = 0;
  // The configuration being edited (the handle's object) and its handle: the buttons that act at once.
  virtual ConfigClass &configuration() = 0;
  virtual int64_t configurationHandle() = 0;
  // The dialog's file name snapshots (Reload Config takes them).
  virtual ConfigFileNames &fileNameSnapshot() = 0;
  // True while the dialog copies the working copy into its controls.
  virtual bool loading() = 0;
  // Shows tip `bit` of the tip word with text (once, as the tip window keeps it).
  virtual void showTip(uint32_t bit, const char16_t *text) = 0;
};

class FilePageView : public QWidget {
public:
  FilePageView(FilePage page, FilePagesHost &host, QWidget *parent = nullptr);

  FilePage page() const { return page_; }
  // Sets every control from the working copy (the HTML Tidy page only once prepared).
  void loadControls();
  // Reads the edit boxes, the radio group and the profile list into the working copy (the HTML Tidy page only once
  // prepared).
  void readControls();
  // The page is shown: the PHP page proposes the PHP on the path the first time; the HTML Tidy page is prepared the
  // first time (loadTidyPage). True when this showing prepared the HTML Tidy page.
  bool pageShown();
  bool tidyPrepared() const { return tidyPrepared_; }

  QCheckBox *checkBox(const char *name) const;
  QLineEdit *edit(const char *name) const;

private:
  struct BoxControl {
    const FilePageBox *row;
    QCheckBox *box;
  };
  struct EditControl {
    const FilePageEdit *row;
    QLabel *label;
    QLineEdit *edit;
    QPushButton *browse;
  };

  void addBoxes();
  void addEdits();
  void addOwnControls();
  QPushButton *addButton(const char *name, const QString &caption, const std::function<void()> &clicked);
  QLabel *addNote(const char *name, const QString &text);
  void boxClicked(const BoxControl &control, bool checked);
  void browse(const EditControl &control);
  void updateDependentControls();
  void fillTidyProfiles();
  void updateProfileHint();
  void updateDateTimeExample();
  const EditControl *editControl(const char *name) const;

  FilePage page_;
  FilePagesHost &host_;
  std::vector<BoxControl> boxes_;
  std::vector<EditControl> edits_;
  std::vector<QWidget *> soundControls_;
  QComboBox *tidyProfiles_ = nullptr;
  QPlainTextEdit *profileHint_ = nullptr;
  std::vector<QRadioButton *> lineEnds_;
  QLabel *dateTimeExample_ = nullptr;
  bool tidyPrepared_ = false;
  bool phpPending_ = true;
};

} // namespace optionsview
