#include "export/exportdlg.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace velu {

TExportDlg::TExportDlg(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Exportieren"));
  auto* grid = new QGridLayout(this);
  LessonRB = new QRadioButton(QStringLiteral("Gruppen der Lektion"), this);
  LastTextRB = new QRadioButton(QStringLiteral("der zuletzt gesendete Text"), this);
  FileTextRB = new QRadioButton(QStringLiteral("ein Text aus der Datei:"), this);
  TextFileEdit = new QLineEdit(this);
  TextFileBtn = new QPushButton(QStringLiteral("..."), this);
  FileEdit = new QLineEdit(this);
  FileBtn = new QPushButton(QStringLiteral("..."), this);
  OkBtn = new QPushButton(QStringLiteral("Exportieren"), this);
  CancelBtn = new QPushButton(QStringLiteral("Abbrechen"), this);
  OkBtn->setDefault(true);

  grid->addWidget(new QLabel(QStringLiteral("Was:"), this), 0, 0);
  grid->addWidget(LessonRB, 0, 1, 1, 2);
  grid->addWidget(LastTextRB, 1, 1, 1, 2);
  grid->addWidget(FileTextRB, 2, 1, 1, 2);
  grid->addWidget(TextFileEdit, 3, 1);
  grid->addWidget(TextFileBtn, 3, 2);
  grid->addWidget(new QLabel(QStringLiteral("Tondatei:"), this), 4, 0);
  grid->addWidget(FileEdit, 4, 1);
  grid->addWidget(FileBtn, 4, 2);
  grid->addWidget(new QLabel(QStringLiteral("Das Format folgt der Endung: .wav, .flac, .ogg oder "
                                            ".mp3. Der Text kommt als .txt daneben."),
                             this),
                  5, 1, 1, 2);
  BandLabel =
      new QLabel(QStringLiteral("Mit den Bandbedingungen aus „Übung“, „Bandbedingungen…“."), this);
  BandLabel->hide();
  grid->addWidget(BandLabel, 6, 1, 1, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(OkBtn);
  buttons->addWidget(CancelBtn);
  grid->addLayout(buttons, 7, 0, 1, 3);
  LessonRB->setChecked(true);
  TextFileEdit->setMinimumWidth(320);

  connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  connect(TextFileBtn, &QPushButton::clicked, this, [this] {
    const QString f =
        QFileDialog::getOpenFileName(this, QStringLiteral("Textdatei"), TextFileEdit->text(),
                                     QStringLiteral("Texte (*.txt);;Alle (*)"));
    if (!f.isEmpty()) {
      TextFileEdit->setText(f);
      FileTextRB->setChecked(true);
    }
  });
  connect(FileBtn, &QPushButton::clicked, this, [this] {
    const QString f =
        QFileDialog::getSaveFileName(this, QStringLiteral("Tondatei"), FileEdit->text(),
                                     QStringLiteral("Ton (*.ogg *.mp3 *.flac *.wav)"));
    if (!f.isEmpty()) FileEdit->setText(f);
  });
}

}  // namespace velu
