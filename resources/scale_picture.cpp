// Writes a picture scaled smoothly to a given size, as a bitmap, at build time:
//
//     scale_picture <picture> <width> <height> <output.bmp>
//
// The main window shows the logo stretched to its picture control. A copy made here by the same
// smooth scaling looks exactly the same, and start-up then reads 168 x 151 pixels, not 480 x 480.
#include <QImage>
#include <QSaveFile>
#include <QString>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: scale_picture <picture> <width> <height> <output.bmp>\n");
        return 2;
    }
    const QImage picture(QString::fromLocal8Bit(argv[1]));
    const QSize size(QString::fromLocal8Bit(argv[2]).toInt(), QString::fromLocal8Bit(argv[3]).toInt());
    if (picture.isNull() || size.isEmpty()) {
        std::fprintf(stderr, "scale_picture: cannot read %s or scale it to %s x %s\n", argv[1], argv[2], argv[3]);
        return 1;
    }
    // Written whole under a temporary name, then renamed: the build may run this twice at once for
    // the same output, and a reader must never see half a file.
    QSaveFile output(QString::fromLocal8Bit(argv[4]));
    const QImage scaled = picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (!output.open(QIODevice::WriteOnly) || !scaled.save(&output, "BMP") || !output.commit()) {
        std::fprintf(stderr, "scale_picture: cannot write %s\n", argv[4]);
        return 1;
    }
    return 0;
}
