#pragma once

#include <QDialog>

#include "band/choice.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGridLayout;
class QPushButton;
class QSpinBox;

namespace velu {

// "Übung", "Bandbedingungen…": each condition with its check box and its values; a value is
// set only while its condition is checked.
class TBandDlg : public QDialog {
  Q_OBJECT
 public:
  explicit TBandDlg(QWidget* parent = nullptr);

  void Show(const band::BandChoice& c);
  band::BandChoice Choice() const;

  QCheckBox* NoiseCB = nullptr;
  QSpinBox* SnrSE = nullptr;
  QCheckBox* QsbCB = nullptr;
  QSpinBox* QsbDepthSE = nullptr;
  QDoubleSpinBox* QsbRateSE = nullptr;
  QCheckBox* QrmCB = nullptr;
  QSpinBox* QrmLevelSE = nullptr;
  QSpinBox* QrmOffsetSE = nullptr;
  QComboBox* QrmSideCB = nullptr;  // "höher", "tiefer", "zufällig"
  QSpinBox* QrmSpeedSE = nullptr;  // at its lowest "zufällig"
  QCheckBox* QrnCB = nullptr;
  QSpinBox* QrnRateSE = nullptr;
  QCheckBox* FistCB = nullptr;
  QSpinBox* FistPctSE = nullptr;
  QCheckBox* BugCB = nullptr;
  QPushButton* OkBtn = nullptr;
  QPushButton* CancelBtn = nullptr;

 private:
  // The rows of the dialog's grid, from the top.
  void CreateNoiseRow(QGridLayout* grid, int row);
  void CreateQsbRow(QGridLayout* grid, int row);
  void CreateQrmRow(QGridLayout* grid, int row);
  void CreateQrnRow(QGridLayout* grid, int row);
  void CreateFistRow(QGridLayout* grid, int row);
  void CreateNote(QGridLayout* grid, int row);
  void CreateButtons(QGridLayout* grid, int row);
  void SetValueToolTips();
  void WireEvents();
  void EnableValues();
};

}  // namespace velu
