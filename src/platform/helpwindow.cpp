#include "platform/helpwindow.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

namespace velu {

namespace {

constexpr const char* kContentsPage = "index.html";

QStringList KeywordsOf(const QString& html) {
  static const QRegularExpression meta(
      QStringLiteral(R"re(<meta\s+name\s*=\s*"keywords"\s+content\s*=\s*"([^"]*)")re"),
      QRegularExpression::CaseInsensitiveOption);
  QStringList words;
  for (const QString& w : meta.match(html).captured(1).split(QLatin1Char(';'))) {
    if (!w.trimmed().isEmpty()) words << w.trimmed();
  }
  return words;
}

}  // namespace

QRect PlaceWithin(QRect frame, const QRect& area) {
  frame.setWidth(std::min(frame.width(), area.width()));
  frame.setHeight(std::min(frame.height(), area.height()));
  if (frame.right() > area.right()) frame.moveRight(area.right());
  if (frame.bottom() > area.bottom()) frame.moveBottom(area.bottom());
  if (frame.left() < area.left()) frame.moveLeft(area.left());
  if (frame.top() < area.top()) frame.moveTop(area.top());
  return frame;
}

HelpWindow::HelpWindow(QString folder, QWidget* parent)
    : QWidget(parent, Qt::Window), folder_(std::move(folder)) {
  setWindowTitle(tr("VELU-Hilfe"));
  resize(680, 520);
  // Closing the main window ends the program, also while the help is open.
  setAttribute(Qt::WA_QuitOnClose, false);

  ContentsBtn = new QPushButton(tr("Inhalt"), this);
  BackBtn = new QPushButton(tr("Zurück"), this);
  ForwardBtn = new QPushButton(tr("Vor"), this);
  Browser = new QTextBrowser(this);
  Browser->setOpenLinks(true);
  Browser->setOpenExternalLinks(false);
  ContentsBtn->setObjectName(QStringLiteral("ContentsBtn"));
  BackBtn->setObjectName(QStringLiteral("BackBtn"));
  ForwardBtn->setObjectName(QStringLiteral("ForwardBtn"));
  Browser->setObjectName(QStringLiteral("Browser"));
  Browser->setAccessibleName(tr("Hilfeseite"));
  Browser->verticalScrollBar()->setAccessibleName(tr("Bildlauf der Hilfeseite"));
  ContentsBtn->setToolTip(tr("Zum Inhalt der Hilfe"));
  BackBtn->setToolTip(tr("Zur vorigen Seite"));
  ForwardBtn->setToolTip(tr("Zur nächsten Seite"));

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(ContentsBtn);
  buttons->addWidget(BackBtn);
  buttons->addWidget(ForwardBtn);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addWidget(Browser);

  BackBtn->setEnabled(false);
  ForwardBtn->setEnabled(false);
  connect(ContentsBtn, &QPushButton::clicked, this, [this] { ShowPage(kContentsPage); });
  connect(BackBtn, &QPushButton::clicked, Browser, &QTextBrowser::backward);
  connect(ForwardBtn, &QPushButton::clicked, Browser, &QTextBrowser::forward);
  connect(Browser, &QTextBrowser::backwardAvailable, BackBtn, &QPushButton::setEnabled);
  connect(Browser, &QTextBrowser::forwardAvailable, ForwardBtn, &QPushButton::setEnabled);
  connect(Browser, &QTextBrowser::sourceChanged, this, [this] {
    const QString title = Browser->documentTitle();
    setWindowTitle(title.isEmpty() || title == tr("VELU-Hilfe") ? tr("VELU-Hilfe")
                                                                : tr("VELU-Hilfe – ") + title);
  });
  new QShortcut(QKeySequence::Close, this, [this] { close(); });
  new QShortcut(QKeySequence(Qt::Key_Escape), this, [this] { close(); });

  for (const QString& page : Pages()) {
    QFile file(QDir(folder_).filePath(page));
    if (!file.open(QIODevice::ReadOnly)) continue;
    for (const QString& word : KeywordsOf(QString::fromUtf8(file.readAll())))
      index_.emplace_back(word, page);
  }
}

QStringList HelpWindow::Pages() const {
  return QDir(folder_).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
}

QUrl HelpWindow::PageUrl(const QString& file) const {
  const QString path = QDir(folder_).filePath(file);
  if (path.startsWith(QLatin1Char(':'))) return QUrl(QStringLiteral("qrc") + path);
  return QUrl::fromLocalFile(QDir(path).absolutePath());
}

QString HelpWindow::PageForKeyword(const QString& keyword) const {
  const QString key = keyword.trimmed();
  if (key.isEmpty()) return {};
  for (const auto& [word, page] : index_) {
    if (word.compare(key, Qt::CaseInsensitive) == 0) return page;
  }
  for (const auto& [word, page] : index_) {
    if (word.startsWith(key, Qt::CaseInsensitive)) return page;
  }
  return {};
}

void HelpWindow::ShowContents() { ShowPage(kContentsPage); }

void HelpWindow::ShowKeyword(const std::string& keyword) {
  const QString page = PageForKeyword(QString::fromStdString(keyword));
  ShowPage(page.isEmpty() ? QString::fromLatin1(kContentsPage) : page);
}

void HelpWindow::StandAlone() {
  if (windowHandle()) windowHandle()->setTransientParent(nullptr);
}

// The help opens over the window it was asked from, wholly on that window's screen: the
// window manager would put it anywhere, partly below the screen's edge, too.
void HelpWindow::PlaceOver(const QWidget* over) {
  QScreen* screen = over ? over->screen() : this->screen();
  if (!screen) return;
  // The help gets the same decoration as the window it is asked from.
  QMargins frame;
  if (over) {
    const QRect g = over->geometry(), f = over->frameGeometry();
    frame = QMargins(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(),
                     f.bottom() - g.bottom());
  }
  QRect wanted = QRect(QPoint(), size()).marginsAdded(frame);
  wanted.moveCenter(over ? over->frameGeometry().center() : screen->availableGeometry().center());
  const QRect placed = PlaceWithin(wanted, screen->availableGeometry());
  resize(placed.marginsRemoved(frame).size());
  move(placed.topLeft());
}

void HelpWindow::ShowPage(const QString& file) {
  Browser->setSource(PageUrl(file));
  // Asked from inside a modal dialog (the start dialog's "Hilfe"), the help stands over that
  // dialog and takes input; asked from the main window it is a window of its own.
  QWidget* modal = QApplication::activeModalWidget();
  if (modal == this) modal = nullptr;
  if (!isVisible()) {
    const QWidget* over = modal ? modal : QApplication::activeWindow();
    PlaceOver(over == this ? nullptr : over);
  }
  if (modal) {
    winId();
    modal->winId();
    windowHandle()->setTransientParent(modal->windowHandle());
    // Once the dialog is answered, the help that stays open is a window of its own again.
    if (auto* dialog = qobject_cast<QDialog*>(modal))
      connect(dialog, &QDialog::finished, this, &HelpWindow::StandAlone, Qt::UniqueConnection);
  } else {
    StandAlone();
  }
  if (isMinimized()) showNormal();
  show();
  raise();
  activateWindow();
}

}  // namespace velu
