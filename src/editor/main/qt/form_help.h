#pragma once
// The Help menu's topic and dynamic help in the window: the Dynamic Help item on the menu bar shows the name near the
// caret (looked up once a second from the caret's line), F1 opens its help page; the Ask Question item beside it opens
// the maker's page for questions.
#include <QObject>
#include <QPointer>
#include <QTextDocument>

#include <cstdint>

#include "editor/main/dynamic_help.h"

class QTimer;
class TBRDQEForm;

namespace mainwin {

class FormHelp : public QObject {
 public:
  explicit FormHelp(TBRDQEForm &form);

  // The timer's tick (tests call it).
  void dynamicHelpTimer();
  void openDynamicHelp();
  // The Ask Question item on the menu bar, after a separator (once, however often it is asked for).
  void addAskQuestionItem();
  // Its click: the status text, then the maker's page for questions.
  void askQuestion();
  const HelpKey &key() const { return key_; }
  // The caret line and column last looked at (forgotten to look again).
  void forgetCaret() { lastLine_ = lastColumn_ = -1; }

 private:
  void updateCaption();
  bool on() const;

  TBRDQEForm &form_;
  QTimer *timer_ = nullptr;
  HelpKey key_;
  // The text the key was found in: a key belongs to its document, and is forgotten when another is shown (or it was
  // closed).
  QPointer<QTextDocument> keyDocument_;
  bool paused_ = false;
  int32_t lastLine_ = -1, lastColumn_ = -1;
};

} // namespace mainwin
