#pragma once

#include <QDialog>

#include "app/product.h"

class QFrame;
class QLabel;
class QPushButton;

namespace velu {

class DataDir;
class Shell;
class TClickLabel;

// The about box: the product's name over its picture, where the program comes from, and the
// project's page and mail address, which open through the desktop; an address the build did not
// set is left out.
class TAboutBox : public QDialog {
  Q_OBJECT
 public:
  TAboutBox(const DataDir& dataDir, Shell& shell, QWidget* parent = nullptr,
            ProjectAddresses addresses = {});

  void FormCreate();
  void Label2Click();
  void VersionClick();
  void CommentsClick();

  QFrame* Panel1 = nullptr;
  QLabel* ProductName = nullptr;
  QLabel* Image1 = nullptr;
  QLabel* Label1 = nullptr;
  TClickLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  TClickLabel* Version = nullptr;
  TClickLabel* Comments = nullptr;
  QPushButton* OKButton = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  const DataDir& data_;
  Shell& shell_;
  ProjectAddresses addresses_;
};

}  // namespace velu
