#include "support/GameFixture.h"
#include "support/LauncherSession.h"

#include "toolkit/controls/DirListBox.h"
#include "toolkit/controls/Image.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QPixmap>
#include <QScreen>
#include <QSize>
#include <QStyle>
#include <QtEndian>
#include <QtTest>

// The logo and the window icon are compiled into the library; a program that links it must find
// them under ":/", in the exact bitmap formats the windows were laid out for. The main window
// shows the logo and the folders of its directory list as the user has always seen them.
class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void loadsFromResources_data() { pictureTable(); }
    void loadsFromResources();
    void headerDescribesUncompressedBitmap_data() { pictureTable(); }
    void headerDescribesUncompressedBitmap();
    void desktopIconMatchesWindowIcon();
    void mainWindowShowsTheLogoScaledDownWhole();
    void logoFollowsTheWindowToAnotherScreen();
    void directoryListShowsTheStyleFolders_data();
    void directoryListShowsTheStyleFolders();

private:
    static void pictureTable();
};

namespace {

// The logo as the main window must show it at the logo's current screen: the whole picture scaled
// smoothly to the pixels the logo covers there.
QImage logoForScreenOf(const QWidget* logo)
{
    const qreal scale = logo->devicePixelRatio();
    QImage expected = QImage(":/logo.bmp")
                          .scaled((QSizeF(logo->size()) * scale).toSize(), Qt::IgnoreAspectRatio,
                                  Qt::SmoothTransformation)
                          .convertToFormat(QImage::Format_RGB32);
    expected.setDevicePixelRatio(scale);
    return expected;
}

QImage shownPicture(QWidget* widget) { return widget->grab().toImage().convertToFormat(QImage::Format_RGB32); }

} // namespace

void PicturesTest::pictureTable()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("bitsPerPixel");
    QTest::addColumn<int>("paletteEntries");

    QTest::newRow("logo") << ":/logo.bmp" << QSize(480, 480) << 24 << 0;
    QTest::newRow("logo at the main window's picture size") << ":/logo-168x151.bmp" << QSize(168, 151) << 24 << 0;
    QTest::newRow("icon") << ":/icon.bmp" << QSize(32, 32) << 4 << 16;
}

void PicturesTest::loadsFromResources()
{
    QFETCH(QString, resource);
    QFETCH(QSize, size);
    QFETCH(int, paletteEntries);

    const QPixmap pixmap(resource);
    QVERIFY(!pixmap.isNull());
    QCOMPARE(pixmap.size(), size);

    // The reader turns the icon's palette into an indexed image; the logo has none.
    QCOMPARE(QImage(resource).colorCount(), paletteEntries);
}

void PicturesTest::headerDescribesUncompressedBitmap()
{
    QFETCH(QString, resource);
    QFETCH(QSize, size);
    QFETCH(int, bitsPerPixel);
    QFETCH(int, paletteEntries);

    QFile file(resource);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.size() >= 54);
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    const auto u16 = [data](int offset) { return int(qFromLittleEndian<quint16>(data + offset)); };
    const auto u32 = [data](int offset) {
        return qint64(qFromLittleEndian<quint32>(data + offset));
    };
    const auto s32 = [data](int offset) { return int(qFromLittleEndian<qint32>(data + offset)); };

    QCOMPARE(bytes.left(2), QByteArray("BM"));
    QCOMPARE(u32(2), qint64(bytes.size()));
    QCOMPARE(u32(14), qint64(40));  // BITMAPINFOHEADER
    QCOMPARE(s32(18), size.width());
    QCOMPARE(s32(22), size.height());  // positive: rows run bottom-up
    QCOMPARE(u16(28), bitsPerPixel);
    QCOMPARE(u32(30), qint64(0));  // BI_RGB, no compression
    QCOMPARE(u32(46), qint64(paletteEntries));

    // Each row is padded to a multiple of four bytes, right after the palette.
    const qint64 pixelOffset = 54 + 4 * paletteEntries;
    const qint64 rowBytes = (qint64(size.width()) * bitsPerPixel + 31) / 32 * 4;
    QCOMPARE(u32(10), pixelOffset);
    QCOMPARE(qint64(bytes.size()), pixelOffset + rowBytes * size.height());
}

void PicturesTest::desktopIconMatchesWindowIcon()
{
    // The menu icon is installed from the source tree; regenerating one picture but not the other
    // would give the program two faces.
    const QString installedIcon = QFINDTESTDATA("../resources/tovrin.png");
    QVERIFY2(!installedIcon.isEmpty(), "resources/tovrin.png not found");

    const QImage desktop = QImage(installedIcon).convertToFormat(QImage::Format_RGB32);
    const QImage window = QImage(":/icon.bmp").convertToFormat(QImage::Format_RGB32);
    QVERIFY(!desktop.isNull());
    QCOMPARE(desktop, window);
}

// The whole 480 x 480 logo, scaled down smoothly to the picture's 168 x 151 pixels, not kept
// square and not cut: pixel for pixel what the window shows there. On a screen with more pixels
// than points (run under QT_SCALE_FACTOR) it is drawn from as many pixels as the screen gives the
// picture, 336 x 302 at a scale of 2, and not blown up from a smaller copy.
void PicturesTest::mainWindowShowsTheLogoScaledDownWhole()
{
    LauncherSession session;
    auto* logo = session.find<QLabel>("Image1");
    QVERIFY(logo);
    QCOMPARE(logo->size(), QSize(168, 151));
    const qreal scale = logo->devicePixelRatio();
    QCOMPARE(scale, qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble());

    const QImage shown = shownPicture(logo);
    QCOMPARE(shown.size(), (QSizeF(168, 151) * scale).toSize());
    QCOMPARE(shown, logoForScreenOf(logo));

    // At a scale of 1 start-up reads the copy that the build scaled, not the whole logo.
    const QString read = session.form().Image1->pictureFileRead();
    QCOMPARE(read, scale == 1 ? QString(":/logo-168x151.bmp") : QString(":/logo.bmp"));
}

// Moved to a screen of another ratio, the window shows the logo from that screen's pixels, and
// back on the first screen from the small copy again. Run with the offscreen platform's
// configuration of two screens (tests/two_screens.json).
void PicturesTest::logoFollowsTheWindowToAnotherScreen()
{
    QScreen* plain = nullptr;
    QScreen* dense = nullptr;
    for (QScreen* screen : QGuiApplication::screens())
        (screen->devicePixelRatio() == 1 ? plain : dense) = screen;
    if (!plain || !dense)
        QSKIP("needs a screen of ratio 1 and one of another ratio");

    LauncherSession session;
    QWidget* window = session.window();
    auto* logo = session.find<QLabel>("Image1");
    QVERIFY(logo);
    const auto moveTo = [window](const QScreen* screen) {
        window->move(screen->geometry().topLeft() + QPoint(20, 20));
        return QTest::qWaitFor([&] { return window->screen() == screen; });
    };

    QVERIFY(moveTo(plain));
    QCOMPARE(shownPicture(logo), logoForScreenOf(logo));
    QCOMPARE(session.form().Image1->pictureFileRead(), QString(":/logo-168x151.bmp"));

    QVERIFY(moveTo(dense));
    QCOMPARE(logo->devicePixelRatio(), dense->devicePixelRatio());
    QCOMPARE(shownPicture(logo), logoForScreenOf(logo));
    QCOMPARE(session.form().Image1->pictureFileRead(), QString(":/logo.bmp"));

    QVERIFY(moveTo(plain));
    QCOMPARE(shownPicture(logo), logoForScreenOf(logo));
    QCOMPARE(session.form().Image1->pictureFileRead(), QString(":/logo-168x151.bmp"));
}

void PicturesTest::directoryListShowsTheStyleFolders_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("folder");

    // C:\, quake2 (the current row), then its subdirectories.
    QTest::newRow("root, open") << 0 << int(QStyle::SP_DirOpenIcon);
    QTest::newRow("current directory, open") << 1 << int(QStyle::SP_DirOpenIcon);
    QTest::newRow("subdirectory, closed") << 2 << int(QStyle::SP_DirClosedIcon);
}

// Beside each row the list paints the style's own 16-pixel folder, open down to the current
// directory and closed below it; a desktop icon theme does not change them.
void PicturesTest::directoryListShowsTheStyleFolders()
{
    QFETCH(int, row);
    QFETCH(int, folder);
    if (QIcon::hasThemeIcon("folder") || QIcon::hasThemeIcon("folder-open"))
        QSKIP("the desktop's icon theme has folders of its own, which the style would show in their place");

    GameFixture fixture;
    QVERIFY(fixture.isValid());
    fixture.installDrives();
    LauncherSession session({ GameFixture::gameDirectory() });
    auto* view = static_cast<QListView*>(session.form().Dir1->widget());
    QCOMPARE(view->currentIndex().row(), 1);

    const QIcon shown = view->model()->index(row, 0).data(Qt::DecorationRole).value<QIcon>();
    const QIcon styleFolder = QApplication::style()->standardIcon(QStyle::StandardPixmap(folder));
    const QImage expected = styleFolder.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!expected.isNull());
    QCOMPARE(shown.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32), expected);
}

QTEST_MAIN(PicturesTest)
#include "test_pictures.moc"
