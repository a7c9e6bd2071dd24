#include "ui/frmpuzzle.h"

#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <type_traits>

#include "ui/accessibility.h"
#include "ui/auto_size_label.h"
#include "ui/control_table.h"
#include "ui/drop_down_list.h"
#include "ui/key_preview.h"
#include "ui/picture_box.h"
#include "render/twips.h"

namespace tessarine {

namespace {

constexpr QSize kClientTwips{8220, 6960};

const QString kCredit =
    QStringLiteral("Programmer: Kestrovin") + QString(70, QLatin1Char(' ')) +
    QStringLiteral("To move pieces with out clicking arrows on bottom left hand "
                   "corner, use the arrow keys.");

// The pictures travel inside the program, so a missing one is a broken build:
// say so loudly, in every build type.
QPixmap resourcePicture(const QString& name)
{
    QPixmap picture(QStringLiteral(":/") + name);
    if (picture.isNull())
        qCritical("Tessarine: the embedded picture %s cannot be loaded", qPrintable(name));
    return picture;
}

// Both sizes of an icon: Qt adds the @2x file by itself only when the screen
// is already dense as the icon is made.
QIcon resourceIcon(const QString& name)
{
    QIcon icon(QStringLiteral(":/%1.ico").arg(name));
    icon.addFile(QStringLiteral(":/%1@2x.ico").arg(name));
    return icon;
}

// The default picture as drawn for the screen: at twice the density wherever
// a logical pixel holds more than one of the screen's.
QPixmap defaultSourcePicture(qreal devicePixelRatio)
{
    if (devicePixelRatio <= 1.0)
        return resourcePicture(QStringLiteral("source.jpg"));
    QPixmap dense = resourcePicture(QStringLiteral("source@2x.jpg"));
    dense.setDevicePixelRatio(2.0);
    return dense;
}

PlatformServices withDefaults(PlatformServices services, QWidget* window)
{
    if (!services.random)
        services.random = std::make_unique<ClockSeededRandom>();
    if (!services.messageBox)
        services.messageBox = std::make_unique<QtMessageBox>(window);
    if (!services.fileChooser)
        services.fileChooser = std::make_unique<QtFileChooser>(window);
    if (!services.endProgram)
        services.endProgram = [] { QCoreApplication::exit(0); };
    return services;
}

} // namespace

frmpuzzle::frmpuzzle(PlatformServices services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      services_(withDefaults(std::move(services), this)), cdq(std::move(services_.fileChooser))
{
    setObjectName(QStringLiteral("frmpuzzle"));
    setWindowTitle(kApplicationTitle);
    setWindowIcon(resourceIcon(QStringLiteral("tessarine")));
    // A face whose line is 13 pixels high, which the sizes of the controls fit.
    QFont face(QStringLiteral("DejaVu Sans"));
    face.setPixelSize(11);
    setFont(face);
    setFixedSize(toPixels(QRect(QPoint(), kClientTwips)).size());

    installReadoutAccessibility();
    createControls();
    stackAndOrderControls();
    bindEvents();
    createBoardMenu();
    createSolverActions();
    setAcceptDrops(true);
    new KeyPreview(this, [this](const QKeyEvent& event) {
        stopSolving(); // any key takes the game back from Solve
        int keyCode = event.key();
        Form_KeyDown(keyCode, event.modifiers());
        return keyCode == 0;
    });

    Form_Load();
}

frmpuzzle::~frmpuzzle() = default;

template <typename Control> Control* frmpuzzle::place(const char* name)
{
    const ControlPlace& where = controlPlace(name);
    QWidget* container = where.container.empty()
                             ? static_cast<QWidget*>(this)
                             : findChild<QWidget*>(QString::fromUtf8(
                                   where.container.data(), qsizetype(where.container.size())));
    Q_ASSERT(container);
    auto* control = new Control(container);
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(toPixels(where.twips));
    if constexpr (std::is_base_of_v<PictureBox, Control>)
        control->setTwipsSize(where.twips.size());
    return control;
}

void frmpuzzle::createControls()
{
    const auto makeFrame = [this](const char* name, const QString& caption) {
        auto* frame = place<QGroupBox>(name);
        frame->setTitle(caption);
        return frame;
    };
    const auto makeButton = [this](const char* name, const QString& caption) {
        auto* button = place<QPushButton>(name);
        button->setText(caption);
        return button;
    };
    // The arrow pad buttons stay out of the tab order and never take the
    // focus from the board.
    const auto makeArrow = [this](const char* name, const QString& icon) {
        auto* button = place<QPushButton>(name);
        button->setIcon(resourceIcon(icon));
        button->setIconSize(QSize(32, 32));
        button->setFocusPolicy(Qt::NoFocus);
        return button;
    };
    const auto makeWrappingLabel = [this](const char* name, const QString& caption) {
        auto* label = place<QLabel>(name);
        label->setText(caption);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    };
    const auto makeAutoSizeLabel = [this](const char* name, const QString& caption) {
        auto* label = place<AutoSizeLabel>(name);
        label->setCaption(caption);
        return label;
    };

    // Frames first: their contents are placed inside them.
    Frame1 = makeFrame("Frame1", {});
    Frame2 = makeFrame("Frame2", {});
    Frame3 = makeFrame("Frame3", {});
    Frame4 = makeFrame("Frame4", QStringLiteral("About: Vantrell - Tessarine"));
    Frame5 = makeFrame("Frame5", QStringLiteral("Last Key"));

    Command1 = makeButton("Command1", QStringLiteral("&Start"));
    Command2 = makeButton("Command2", QStringLiteral("&Load Picture"));
    Command3 = makeButton("Command3", QStringLiteral("&Pause"));
    Command4 = makeButton("Command4", QStringLiteral("&Exit"));
    Command5 = makeButton("Command5", QStringLiteral("&About"));
    Command6 = makeButton("Command6", QStringLiteral("Exit"));

    CmdUp = makeArrow("CmdUp", QStringLiteral("up"));
    CmdDown = makeArrow("CmdDown", QStringLiteral("down"));
    CmdLeft = makeArrow("CmdLeft", QStringLiteral("left"));
    CmdRight = makeArrow("CmdRight", QStringLiteral("right"));

    Label1 = makeAutoSizeLabel("Label1", QStringLiteral("Tries made:"));
    Label2 = makeAutoSizeLabel("Label2", QStringLiteral("Time taken :"));
    Tries = makeAutoSizeLabel("Tries", QStringLiteral("  "));
    Timet = makeAutoSizeLabel("Timet", QStringLiteral("    "));
    Lastkey = makeAutoSizeLabel("Lastkey", QStringLiteral("  "));
    Label3 =
        makeWrappingLabel("Label3", QStringLiteral("Number of divisions to be made on picture:"));
    Label4 = makeWrappingLabel("Label4", kCredit);
    Label5 = makeWrappingLabel("Label5",
                               QStringLiteral("To move left press the 'Left Arrow Key', to move "
                                              "right press the 'Right Arrow Key', and so on."));

    NoX = place<DropDownList>("NoX");

    p = place<PictureBox>("p");
    p->setBackgroundRole(QPalette::Base);
    p->setFocusPolicy(Qt::StrongFocus);
    p->setPicture(defaultSourcePicture(devicePixelRatioF()));

    s = place<PictureBox>("s");
    s->setBackgroundRole(QPalette::Base);
    s->setFocusPolicy(Qt::StrongFocus);
    s->setAutoRedraw(true);

    fs = place<PictureBox>("fs");
    fs->setBorder(true);
    fs->setAutoSize(true);
    fs->setPicture(resourcePicture(QStringLiteral("filler.bmp")));
    fs->hide();

    Check = place<PictureBox>("Check");
    Check->setBorder(true);
    Check->setAutoSize(true);
    Check->hide();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);

    nameForScreenReaders();

    // The About panel hides the pictures beneath it wherever it lies.
    Frame4->setAutoFillBackground(true);

    Frame1->setEnabled(false);
    Command3->setEnabled(false);
    Frame4->hide();
}

// Buttons with captions and frames with titles are named by them; the rest
// are named here.
void frmpuzzle::nameForScreenReaders()
{
    p->setAccessibleName(QStringLiteral("Source picture"));
    p->setAccessibleDescription(QStringLiteral("The picture the tiles are cut from"));
    s->setAccessibleName(QStringLiteral("Board"));
    fs->setAccessibleName(QStringLiteral("Blank tile picture"));
    Check->setAccessibleName(QStringLiteral("Picture measure"));
    CmdUp->setAccessibleName(QStringLiteral("Move up"));
    CmdDown->setAccessibleName(QStringLiteral("Move down"));
    CmdLeft->setAccessibleName(QStringLiteral("Move left"));
    CmdRight->setAccessibleName(QStringLiteral("Move right"));
    Frame1->setAccessibleName(QStringLiteral("Arrow pad"));
    Frame2->setAccessibleName(QStringLiteral("Tries and time"));
    Frame3->setAccessibleName(QStringLiteral("Board size"));
    NoX->setAccessibleName(QStringLiteral("Number of divisions to be made on picture"));
    Tries->setAccessibleName(QStringLiteral("Tries made"));
    Timet->setAccessibleName(QStringLiteral("Time taken"));
    Lastkey->setAccessibleName(QStringLiteral("Last key"));
    Command6->setAccessibleName(QStringLiteral("Exit About"));
    describeBoard();
}

// Tells a screen reader where the blank is and how far the picture has come.
void frmpuzzle::describeBoard()
{
    const QString description = boardDescription(state_, look_.finished);
    if (description == s->accessibleDescription())
        return;
    s->setAccessibleDescription(description);
    QAccessibleEvent changed(s, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

void frmpuzzle::stackAndOrderControls()
{
    const std::span<const ControlPlace> places = controlPlaces();
    const auto widget = [this](const ControlPlace& place) {
        return findChild<QWidget*>(
            QString::fromUtf8(place.name.data(), qsizetype(place.name.size())));
    };
    // Raising from the bottom of the stack up leaves the first listed on top.
    for (auto it = places.rbegin(); it != places.rend(); ++it)
        widget(*it)->raise();

    std::vector<const ControlPlace*> byTab;
    for (const ControlPlace& place : places)
        byTab.push_back(&place);
    std::sort(byTab.begin(), byTab.end(),
              [](const auto* a, const auto* b) { return a->tabIndex < b->tabIndex; });
    QWidget* previous = nullptr;
    for (const ControlPlace* place : byTab) {
        QWidget* current = widget(*place);
        if (current->focusPolicy() & Qt::TabFocus) {
            if (previous)
                setTabOrder(previous, current);
            previous = current;
        }
    }
}

void frmpuzzle::bindEvents()
{
    connect(Command1, &QPushButton::clicked, this, &frmpuzzle::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmpuzzle::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &frmpuzzle::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &frmpuzzle::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &frmpuzzle::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &frmpuzzle::Command6_Click);
    connect(CmdUp, &QPushButton::clicked, this, &frmpuzzle::CmdUp_Click);
    connect(CmdDown, &QPushButton::clicked, this, &frmpuzzle::CmdDown_Click);
    connect(CmdLeft, &QPushButton::clicked, this, &frmpuzzle::CmdLeft_Click);
    connect(CmdRight, &QPushButton::clicked, this, &frmpuzzle::CmdRight_Click);
    // A pick in the list is its Click; only typing would change its text, and
    // this list cannot be typed in, so one pick deals one game.
    connect(NoX, &QComboBox::activated, this, &frmpuzzle::NoX_Click);
    connect(NoX, &QComboBox::editTextChanged, this, &frmpuzzle::NoX_Change);
    connect(Timer1, &QTimer::timeout, this, &frmpuzzle::Timer1_Timer);
}

void frmpuzzle::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (centred_)
        return;
    centred_ = true;
    if (const QScreen* screen = this->screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    Command1->setFocus();
    connect(windowHandle(), &QWindow::screenChanged, this, &frmpuzzle::matchScreen);
}

// Moved to a screen of another density: the board and the default picture
// are drawn again in that screen's pixels.
void frmpuzzle::matchScreen()
{
    if (usesDefaultPicture_)
        p->setPicture(defaultSourcePicture(devicePixelRatioF()));
    p->matchScreen();
    s->matchScreen();
    repaintBoard();
}

} // namespace tessarine
