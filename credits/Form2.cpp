#include "credits/Form2.h"

#include "toolkit/window/Twips.h"
#include "toolkit/controls/Image.h"
#include "toolkit/controls/MultiLineTextBox.h"

#include <QImage>
#include <QStringList>

using namespace toolkit;

namespace {

constexpr int clientWidth = 9075;
constexpr int clientHeight = 7170;

} // namespace

QString Form2::creditsText()
{
    const QStringList lines {
        QStringLiteral("Original Author:"),
        QStringLiteral("The Tovrin developers"),
        QStringLiteral("Basic design and sources, idea"),
        QStringLiteral("Homepage: https://tovrin.example.org/"),
        QStringLiteral("Clanpage: https://clan.example.org/"),
        QStringLiteral("Email: developers@tovrin.example.org"),
        QString(),
        QStringLiteral("Additional Authors:"),
        QStringLiteral(".-= Write here, who you are and what you did. =-."),
    };
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

std::unique_ptr<QWidget> Form2::createWindow()
{
    // A tool window is Qt's one way to keep a window off the task bar; the hints leave a close box
    // alone on the caption, and the fixed size takes resizing away.
    auto window = std::make_unique<QWidget>(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                                         | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    window->setObjectName(QStringLiteral("Form2"));
    window->setWindowTitle(QStringLiteral("Authorinfo"));
    window->setFixedSize(pixelsFromTwips(clientWidth), pixelsFromTwips(clientHeight));

    // The picture first, so that the text box lies over it where the two overlap.
    Image1 = new Image(window.get());
    Image1->widget()->setObjectName(QStringLiteral("Image1"));
    Image1->widget()->setGeometry(rectFromTwips(2760, 0, 7200, 7200));
    Image1->setPicture(QImage(QStringLiteral(":/logo.bmp")));

    Text1 = new MultiLineTextBox(window.get());
    Text1->widget()->setObjectName(QStringLiteral("Text1"));
    Text1->widget()->setGeometry(rectFromTwips(0, 0, 3735, 7095));
    Text1->setText(creditsText());
    Text1->setLocked(true);
    Text1->setButtonFaceBackground();
    Text1->setArrowPointer();
    Text1->widget()->setFocus();
    return window;
}
