#pragma once

#include <QRect>
#include <QString>
#include <QUrl>
#include <QWidget>
#include <string>
#include <utility>
#include <vector>

#include "services/helpviewer.h"

class QPushButton;
class QTextBrowser;

namespace velu {

// A window's frame moved, and shrunk where it is larger, so that it lies wholly in the area.
QRect PlaceWithin(QRect frame, const QRect& area);

// The help pages of one folder (a resource folder such as ":/help", or a directory), shown in a
// window of their own with working links between them. The contents page is "index.html"; a
// page names its keywords in <meta name="keywords" content="Erster Start; Startdialog">.
class HelpWindow : public QWidget, public HelpViewer {
  Q_OBJECT
 public:
  explicit HelpWindow(QString folder, QWidget* parent = nullptr);

  void ShowContents() override;
  void ShowKeyword(const std::string& keyword) override;

  // The file name of the page for a keyword: the page whose keyword it is, ignoring case, else
  // the first page with a keyword that starts with it; empty when there is none.
  QString PageForKeyword(const QString& keyword) const;
  // The address of a page of the folder.
  QUrl PageUrl(const QString& file) const;
  // The file names of all pages, sorted.
  QStringList Pages() const;

  QPushButton* ContentsBtn = nullptr;
  QPushButton* BackBtn = nullptr;
  QPushButton* ForwardBtn = nullptr;
  QTextBrowser* Browser = nullptr;

 private:
  void ShowPage(const QString& file);
  void StandAlone();
  void PlaceOver(const QWidget* over);

  QString folder_;
  std::vector<std::pair<QString, QString>> index_;  // keyword, page, in page order
};

}  // namespace velu
