#pragma once
// The Drag and Drop menu (the drop window shown or hidden, the dropped files' validator and tool switches, the
// tool dialog) and the logging commands (the engine's validation log switched, viewed in a tab, deleted).
#include <QObject>

#include <memory>

class TBRDQEForm;
class TDragDropForm;

namespace mainwin {

class FormDropAndLog : public QObject {
 public:
  explicit FormDropAndLog(TBRDQEForm &form);
  ~FormDropAndLog() override;

  // The drop window (made when first shown); null until then.
  TDragDropForm *dropWindow() const { return dropWindow_.get(); }
  // Shows or hides the drop window by Flags40 0x1000.
  void showDragDropWindow();
  void viewLog();
  void deleteLog();

 private:
  TBRDQEForm &form_;
  std::unique_ptr<TDragDropForm> dropWindow_;
};

} // namespace mainwin
