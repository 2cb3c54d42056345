#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velu {

// The export dialog: what to export (the lesson's groups, the text just sent, or a text file)
// and into which file; the format follows the file's extension.
class TExportDlg : public QDialog {
  Q_OBJECT
 public:
  explicit TExportDlg(QWidget* parent = nullptr);

  QRadioButton* LessonRB = nullptr;
  QRadioButton* LastTextRB = nullptr;
  QRadioButton* FileTextRB = nullptr;
  QLineEdit* TextFileEdit = nullptr;
  QPushButton* TextFileBtn = nullptr;
  QLineEdit* FileEdit = nullptr;
  QPushButton* FileBtn = nullptr;
  // Shown when band conditions are chosen: the export applies them.
  QLabel* BandLabel = nullptr;
  QPushButton* OkBtn = nullptr;
  QPushButton* CancelBtn = nullptr;
};

}  // namespace velu
