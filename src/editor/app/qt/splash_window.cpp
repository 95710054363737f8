/*
 * Builds the start-up window and keeps its one instance behind a static pointer. showSplashForm
 * creates the window, whose constructor registers it as the splash seam, so that status texts
 * arrive in showStatus. closeSplashForm deletes it, and the destructor takes the registration
 * back. The other free functions read the same pointer and accept that it is null.
 */
#include "editor/app/qt/splash_window.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

#include "base/global_config.h"
#include "editor/app/state/editor_globals.h"

namespace {

// Returns a reference, so showSplashForm and closeSplashForm can assign to the pointer through it.
TSplashForm *&splashPointer() {
  static TSplashForm *splash = nullptr;
  return splash;
}

const char *const splashTitle = "Brindle 2026 (v26.0200)";

// Gives the "#rrggbb" form that the link's style attribute needs: 0x0078d7 becomes "#0078d7".
QString colourName(uint32_t rgb) { return QColor(QRgb(rgb)).name(); }

} // namespace

TSplashForm::TSplashForm() : QFrame(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("SplashForm"));
  setFrameShape(QFrame::Box);
  setLineWidth(1);
  setFixedSize(clientWidth, clientHeight);
  setWindowTitle(QString::fromLatin1(splashTitle));

  auto *panel = new QFrame(this);
  panel->setObjectName(QStringLiteral("Panel1"));
  auto *outer = new QVBoxLayout(this);
  // One pixel on each side keeps the panel from covering the frame's own line.
  outer->setContentsMargins(1, 1, 1, 1);
  outer->addWidget(panel);

  LoadingLabel = new QLabel(panel);
  LoadingLabel->setObjectName(QStringLiteral("LoadingLabel"));
  LoadingLabel->setText(QStringLiteral("Loading %1...").arg(QString::fromLatin1(splashTitle)));
  QFont loadingFont = LoadingLabel->font();
  loadingFont.setPixelSize(13);
  LoadingLabel->setFont(loadingFont);
  LoadingLabel->setStyleSheet(QStringLiteral("color: navy;"));

  Copyright = new QLabel(panel);
  Copyright->setObjectName(QStringLiteral("Copyright"));
  Copyright->setFixedWidth(550);
  const QString copyright = QStringLiteral("Copyright \u00a9 2026 Tarnwick Works. All rights reserved.");
  Copyright->setText(Copyright->fontMetrics().elidedText(copyright, Qt::ElideRight, 550));

  HomePageLinkLabel = new QLabel(panel);
  HomePageLinkLabel->setObjectName(QStringLiteral("HomePageLinkLabel"));
  // The link colour is the style-mapped highlight colour.
  uint32_t highlight = 0x0078d7;
  // The default colour stays when there is no application state.
  if (EditorGlobals *globals = editorGlobals()) highlight = globals->styleColor(highlight);
  const QString site = QString::fromUtf16(productWebSite);
  HomePageLinkLabel->setText(QStringLiteral("<a href=\"%1\" style=\"color:%2; text-decoration: underline;\">%1</a>")
                                 .arg(site, colourName(highlight)));
  // With this off, a click makes QLabel emit linkActivated instead of opening the address itself.
  HomePageLinkLabel->setOpenExternalLinks(false);
  HomePageLinkLabel->setTextInteractionFlags(Qt::LinksAccessibleByMouse);

  StatusLabel = new QLabel(panel);
  StatusLabel->setObjectName(QStringLiteral("StatusLabel"));
  StatusLabel->setAlignment(Qt::AlignCenter);
  QFont statusFont = StatusLabel->font();
  statusFont.setPixelSize(15);
  statusFont.setBold(true);
  StatusLabel->setFont(statusFont);
  StatusLabel->setStyleSheet(QStringLiteral("color: black;"));
  StatusLabel->setText(QStringLiteral("Status"));

  auto *left = new QVBoxLayout;
  left->setSpacing(2);
  left->addWidget(LoadingLabel);
  left->addWidget(Copyright);
  left->addWidget(HomePageLinkLabel);
  left->addStretch(1);
  auto *row = new QHBoxLayout(panel);
  row->setContentsMargins(8, 6, 8, 6);
  row->addLayout(left, 3);
  row->addWidget(StatusLabel, 2);
  // Copyright is wider than the left column would be: the status lies over the right part of the window.
  row->setStretch(0, 0);

  if (QScreen *screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    // On an available area of 1920 by 1040 at the origin the centre is (959, 519), so the window
    // goes to (675, 471).
    move(area.center() - QPoint(clientWidth / 2, clientHeight / 2));
  }
  // Registered last, because showStatus writes to StatusLabel, which must exist by then.
  setSplashSeam(this);
}

TSplashForm::~TSplashForm() {
  // A seam that was installed in the meantime by someone else is left in place.
  if (splashSeam() == this) setSplashSeam(nullptr);
}

// Also brings a hidden window back. repaint draws at once, so the text appears even while a
// start-up step keeps the event loop from running.
void TSplashForm::showStatus(const char16_t *text) {
  StatusLabel->setText(QString::fromUtf16(text));
  show();
  repaint();
}

void TSplashForm::mousePressEvent(QMouseEvent *event) {
  if (event->button() == Qt::LeftButton) {
    // The frameless window has no title bar to drag, so the window system is asked to move it; the
    // handle is null until the native window exists.
    if (QWindow *handle = windowHandle()) handle->startSystemMove();
  }
  QFrame::mousePressEvent(event);
}

TSplashForm *splashForm() { return splashPointer(); }

void showSplashForm() {
  if (splashPointer() || !splashWanted()) return;
  splashPointer() = new TSplashForm;
  // Follows the construction, since the constructor is what registers the window as the seam.
  setSplashStatus(u"Loading...", 0);
  splashPointer()->show();
  splashPointer()->repaint();
}

void closeSplashForm() {
  delete splashPointer();
  // Cleared so that a later showSplashForm can make a new window and the other functions don't
  // reach the deleted one.
  splashPointer() = nullptr;
}

void hideSplashForm() {
  if (splashPointer()) splashPointer()->hide();
}
