/*
 * Builds a modal box of fixed size with its widgets at fixed pixel positions. The constructor lays
 * everything out and ends with FormCreate, which fills the picture label from the data directory.
 * The project addresses decide which links appear, and clicks on them run through the handlers to
 * the shell. Each time the box is shown it is centred on the primary screen.
 */
#include "app/abt.h"

#include <QFrame>
#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QUrl>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "app/controls.h"
#include "app/display.h"
#include "app/product.h"
#include "files/datadir.h"
#include "services/shell.h"

namespace velu {

namespace {

constexpr int kClientWidth = 441;
constexpr int kClientHeight = 351;

// The label type is a parameter so that plain and clickable labels share one layout. The width
// ends 4 pixels before the right edge: left 75 gives 441 - 75 - 4 = 362. The font must be set
// before sizeHint is asked, since the height depends on it.
template <typename Label>
Label* MakeLabel(QWidget* parent, const QString& text, int left, int top, unsigned colour,
                 bool bold) {
  auto* l = new Label(text, parent);
  l->setFont(TimesFont(20, bold));
  SetColor(l, QPalette::WindowText, colour);
  l->move(left, top);
  l->resize(kClientWidth - left - 4, l->sizeHint().height());
  return l;
}

}  // namespace

// The data directory and the shell are kept as references, so both must outlive the box; the
// addresses are its own copy.
TAboutBox::TAboutBox(const DataDir& dataDir, Shell& shell, QWidget* parent,
                     ProjectAddresses addresses)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint),
      data_(dataDir),
      shell_(shell),
      addresses_(std::move(addresses)) {
  setWindowTitle(QStringLiteral("About"));
  setFixedSize(kClientWidth, kClientHeight);
  setModal(true);
  setFont(DialogFont(14));

  // A lowered outer and a raised inner bevel.
  Panel1 = new QFrame(this);
  Panel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
  Panel1->setLineWidth(1);
  Panel1->setGeometry(0, 0, kClientWidth, 306);

  // Created before the labels that share its parent, so they are stacked above the picture. Its
  // bottom edge, 69 + 237 = 306, meets that of the panel.
  Image1 = new QLabel(Panel1);
  Image1->setGeometry(0, 69, 444, 237);
  Image1->setScaledContents(true);

  ProductName = new QLabel(QStringLiteral("VELU-MTK ") + QLatin1String(kProductVersion), Panel1);
  ProductName->setGeometry(2, 2, kClientWidth - 4, 68);
  ProductName->setAlignment(Qt::AlignCenter);
  ProductName->setFont(TimesFont(60, true));
  // Without this the label would not paint its Window colour, and the purple would not show.
  ProductName->setAutoFillBackground(true);
  SetColor(ProductName, QPalette::Window, kPurple);
  SetColor(ProductName, QPalette::WindowText, kRed);

  const bool hasHomepage = !addresses_.Homepage.empty();
  const bool hasMail = !addresses_.Mail.empty();
  const QUrl homepage(QString::fromStdString(addresses_.Homepage));
  const QString version = QStringLiteral("Version ") + QLatin1String(kProductVersion);
  Label1 = MakeLabel<QLabel>(Panel1, tr("Aus dem Projekt VELU-MTK"), 75, 69, kBlue, true);
  Label2 = MakeLabel<TClickLabel>(Panel1,
                                  hasHomepage ? tr("Projektseite: ") + homepage.host() : QString(),
                                  50, 98, kTeal, true);
  Label3 =
      MakeLabel<QLabel>(Panel1, tr("Programm und Hilfe: das VELU-MTK-Team"), 10, 236, kAqua, false);
  // Unlike the other two links, this label stays visible without a homepage and then shows the
  // version alone.
  Version = MakeLabel<TClickLabel>(
      Panel1, hasHomepage ? version + QStringLiteral(": ") + homepage.toString() : version, 10, 256,
      kAqua, false);
  Comments = MakeLabel<TClickLabel>(
      Panel1, hasMail ? tr("E-Mail: ") + QString::fromStdString(addresses_.Mail) : QString(), 10,
      276, kAqua, false);
  Comments->setWordWrap(true);
  Label2->setVisible(hasHomepage);
  Comments->setVisible(hasMail);
  for (const auto& [link, leads] : {std::pair<QLabel*, bool>(Label2, hasHomepage),
                                    std::pair<QLabel*, bool>(Version, hasHomepage),
                                    std::pair<QLabel*, bool>(Comments, hasMail)})
    if (leads) link->setCursor(Qt::PointingHandCursor);
  if (hasHomepage)
    for (QLabel* link : {Label2, Version}) link->setToolTip(tr("Die Homepage im Browser öffnen"));
  if (hasMail) Comments->setToolTip(tr("Eine E-Mail schreiben"));
  connect(Label2, &TClickLabel::Click, this, [this] { Label2Click(); });
  connect(Version, &TClickLabel::Click, this, [this] { VersionClick(); });
  connect(Comments, &TClickLabel::Click, this, [this] { CommentsClick(); });

  OKButton = new QPushButton(QStringLiteral("OK"), this);
  OKButton->setGeometry(174, 315, 92, 31);
  OKButton->setDefault(true);
  OKButton->setToolTip(tr("Schließen"));
  Image1->setAccessibleName(QStringLiteral("VELU-MTK"));
  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

// The macro turns the member's own name into the object name, so NAMED(Label1) yields the pair of
// Label1 and "Label1".
#define NAMED(member) std::pair<QObject*, const char*>(member, #member)
  for (const auto& [object, name] :
       {NAMED(Panel1), NAMED(ProductName), NAMED(Image1), NAMED(Label1), NAMED(Label2),
        NAMED(Label3), NAMED(Version), NAMED(Comments), NAMED(OKButton)})
    object->setObjectName(QLatin1String(name));
#undef NAMED

  // Has to come after Image1 is created, because it sets the pixmap there.
  FormCreate();
}

// The picture is decoration: when it is missing or cannot be read the box shows without it,
// and the program starts all the same.
void TAboutBox::FormCreate() {
  std::optional<std::filesystem::path> file;
  try {
    // If the lookup throws, file stays empty and the picture stays null.
    file = data_.Find("fk.jpg");
  } catch (const std::exception&) {
  }
  QPixmap picture;
  // A failed read returns a null image and so a null pixmap, which leaves the label blank just as
  // a missing file does.
  if (file)
    picture = QPixmap::fromImage(QImageReader(QString::fromStdString(file->string())).read());
  Image1->setPixmap(picture);
}

void TAboutBox::Label2Click() {
  // The version label is clickable even without a homepage and its click ends here, so this test
  // keeps an empty address from the shell.
  if (!addresses_.Homepage.empty()) shell_.Open(addresses_.Homepage);
}

void TAboutBox::VersionClick() { Label2Click(); }

void TAboutBox::CommentsClick() {
  if (!addresses_.Mail.empty()) shell_.Open("mailto:" + addresses_.Mail);
}

void TAboutBox::showEvent(QShowEvent* event) {
  // Subtracting the box's own centre gives its top left corner: on a free area of 1920 by 1080 at
  // the origin, (959, 539) - (220, 175) = (739, 364). Moving before the base call matters, because
  // QDialog places a box itself only if it has not been moved yet.
  if (QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
  QDialog::showEvent(event);
}

}  // namespace velu
