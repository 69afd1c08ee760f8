#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QtEndian>
#include <QtTest>

// The logo and the window icon are compiled into the library; a program that links it must find
// them under ":/", in the exact bitmap formats the windows were laid out for.
class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void loadsFromResources_data() { pictureTable(); }
    void loadsFromResources();
    void headerDescribesUncompressedBitmap_data() { pictureTable(); }
    void headerDescribesUncompressedBitmap();
    void desktopIconMatchesWindowIcon();

private:
    static void pictureTable();
};

void PicturesTest::pictureTable()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("bitsPerPixel");
    QTest::addColumn<int>("paletteEntries");

    QTest::newRow("logo") << ":/logo.bmp" << QSize(480, 480) << 24 << 0;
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

QTEST_MAIN(PicturesTest)
#include "test_pictures.moc"
