/*
 * Lays out the export dialogue, where one chooses what to export and into which file. It writes no
 * audio itself: the buttons only accept or reject, and the choice stays in the radio buttons and
 * the two edit fields for the code that opened the dialogue. The two browse buttons fill those
 * fields from file dialogues. The widgets belong to the dialogue and are deleted with it.
 */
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
  setWindowTitle(tr("Exportieren"));
  auto* grid = new QGridLayout(this);
  LessonRB = new QRadioButton(tr("Gruppen der Lektion"), this);
  LastTextRB = new QRadioButton(tr("der zuletzt gesendete Text"), this);
  FileTextRB = new QRadioButton(tr("ein Text aus der Datei:"), this);
  TextFileEdit = new QLineEdit(this);
  TextFileBtn = new QPushButton(QStringLiteral("..."), this);
  FileEdit = new QLineEdit(this);
  FileBtn = new QPushButton(QStringLiteral("..."), this);
  OkBtn = new QPushButton(tr("Exportieren"), this);
  CancelBtn = new QPushButton(tr("Abbrechen"), this);
  // The Enter key thus starts the export.
  OkBtn->setDefault(true);

  // Column 0 holds the captions, column 1 the fields and column 2 the browse buttons; rows without
  // a button span columns 1 and 2.
  grid->addWidget(new QLabel(tr("Was:"), this), 0, 0);
  grid->addWidget(LessonRB, 0, 1, 1, 2);
  grid->addWidget(LastTextRB, 1, 1, 1, 2);
  grid->addWidget(FileTextRB, 2, 1, 1, 2);
  grid->addWidget(TextFileEdit, 3, 1);
  grid->addWidget(TextFileBtn, 3, 2);
  grid->addWidget(new QLabel(tr("Tondatei:"), this), 4, 0);
  grid->addWidget(FileEdit, 4, 1);
  grid->addWidget(FileBtn, 4, 2);
  grid->addWidget(new QLabel(tr("Das Format folgt der Endung: .wav, .flac, .ogg oder "
                                ".mp3. Der Text kommt als .txt daneben."),
                             this),
                  5, 1, 1, 2);
  BandLabel = new QLabel(tr("Mit den Bandbedingungen aus „Übung“, „Bandbedingungen…“."), this);
  // Stays hidden until other code shows it; its row in the grid is reserved, but a hidden widget
  // takes no height.
  BandLabel->hide();
  grid->addWidget(BandLabel, 6, 1, 1, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(OkBtn);
  buttons->addWidget(CancelBtn);
  // The button row is made without a parent; adding it here gives it to the grid.
  grid->addLayout(buttons, 7, 0, 1, 3);
  // The three radio buttons share one parent and so exclude each other: checking one clears the
  // others, and one is always chosen.
  LessonRB->setChecked(true);
  TextFileEdit->setMinimumWidth(320);
  TextFileEdit->setAccessibleName(tr("Textdatei"));
  TextFileEdit->setToolTip(tr("Die Textdatei, die exportiert wird"));
  // The button shows only "...", so a screen reader needs a name that says what it opens.
  TextFileBtn->setAccessibleName(tr("Textdatei wählen…"));
  TextFileBtn->setToolTip(tr("Textdatei wählen…"));
  FileEdit->setAccessibleName(tr("Tondatei"));
  FileEdit->setToolTip(tr("Die Tondatei, die geschrieben wird"));
  FileBtn->setAccessibleName(tr("Tondatei wählen…"));
  FileBtn->setToolTip(tr("Tondatei wählen…"));
  LessonRB->setToolTip(tr("Die Gruppen der Lektion, wie beim Mitschreiben"));
  LastTextRB->setToolTip(tr("Den zuletzt gesendeten Klartext"));
  FileTextRB->setToolTip(tr("Einen Text aus einer Datei"));
  OkBtn->setToolTip(tr("Die Tondatei schreiben"));
  CancelBtn->setToolTip(tr("Nichts exportieren"));

  // Accepts without looking at the fields, so an empty or unusable file name has to be dealt with
  // by the caller.
  connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  connect(TextFileBtn, &QPushButton::clicked, this, [this] {
    const QString f = QFileDialog::getOpenFileName(this, tr("Textdatei"), TextFileEdit->text(),
                                                   tr("Texte (*.txt);;Alle (*)"));
    // A cancelled file dialogue returns an empty string, which leaves path and choice alone. A
    // chosen file also selects the file option, which typing into the field does not do.
    if (!f.isEmpty()) {
      TextFileEdit->setText(f);
      FileTextRB->setChecked(true);
    }
  });
  connect(FileBtn, &QPushButton::clicked, this, [this] {
    const QString f = QFileDialog::getSaveFileName(this, tr("Tondatei"), FileEdit->text(),
                                                   tr("Ton (*.ogg *.mp3 *.flac *.wav)"));
    // Only a chosen name replaces the old one, so cancelling keeps what was typed.
    if (!f.isEmpty()) FileEdit->setText(f);
  });
}

}  // namespace velu
