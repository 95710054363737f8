#pragma once
// TSplashForm: the window shown while the editor starts (568 by 97 pixels, centred, without border icons): the
// loading text, the copyright line, a link to the maker's home page and the status of the start-up steps. It serves
// as the start-up steps' splash seam (editor_startup.h) while it exists. Pressing the left mouse button and moving
// drags it.
#include <QFrame>

#include "editor/app/lifecycle/editor_startup.h"

class QLabel;

class TSplashForm : public QFrame, public SplashSeam {
 public:
  static constexpr int clientWidth = 568;
  static constexpr int clientHeight = 97;

  TSplashForm();
  ~TSplashForm() override;

  void showStatus(const char16_t *text) override;

  QLabel *LoadingLabel = nullptr;
  QLabel *Copyright = nullptr;
  QLabel *HomePageLinkLabel = nullptr;
  QLabel *StatusLabel = nullptr;

 protected:
  void mousePressEvent(QMouseEvent *event) override;
};

// Shows the splash window when its option is on, none exists and the start is not minimised.
void showSplashForm();
// Closes and frees the splash window when it exists.
void closeSplashForm();
// Hides the splash window when it exists.
void hideSplashForm();
// The splash window, or null.
TSplashForm *splashForm();
