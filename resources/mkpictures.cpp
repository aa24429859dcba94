// Draws the pictures a new data folder starts with: simple figures made here, one file per name.
// usage: lumaro-pictures FOLDER NAME.jpg...
// "Logo.jpg", "StretchIMG.JPG" and "trasformazione.jpg" get their own drawings; any other name is an
// exercise frame ("12a.jpg") or an equipment picture ("TAPIS.jpg") and shows a figure in a pose
// chosen from the name, the frame letter moving the limbs.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <cstdio>

namespace {

// Every picture is 240 by 240 pixels, and the drawing coordinates below are laid out for that
// size.
const QSize kSize(240, 240);

void drawFigure(QPainter &p, const QString &stem)
{
    // The stem's last character is the frame letter: "b" or "d" takes the second pose, and any
    // other letter the first.
    const QString letter = stem.right(1).toLower();
    const bool secondFrame = letter == "b" || letter == "d";
    // The hash leaves out the frame letter, so "12a" and "12b" share arm and leg bases; the second
    // frame adds 60 to the arm angle and 20 to the leg angle.
    const int seed = qHash(stem.left(stem.size() - 1));
    const double arm = (seed % 60) + (secondFrame ? 60 : 0);
    const double leg = (seed / 7 % 30) + (secondFrame ? 20 : 0);

    p.setPen(QPen(QColor(30, 60, 120), 8, Qt::SolidLine, Qt::RoundCap));
    const QPointF neck(120, 85), hip(120, 150);
    p.drawEllipse(QPointF(120, 60), 18, 18);
    p.drawLine(neck, hip);
    // An angle of 0 points straight down, because sin gives x and cos gives y in the downward
    // image axis; 180 points up.
    auto limb = [&](QPointF from, double angleDeg, double length) {
        const double a = qDegreesToRadians(angleDeg);
        p.drawLine(from, from + QPointF(length * qSin(a), length * qCos(a)));
    };
    // The arms mirror each other at 180 minus and plus arm, so an arm of 0 raises both straight
    // up.
    limb(neck + QPointF(0, 10), 180 - arm, 55);
    limb(neck + QPointF(0, 10), 180 + arm, 55);
    // The legs mirror each other about the downward line and stay at least 10 degrees from it.
    limb(hip, leg + 10, 70);
    limb(hip, -leg - 10, 70);
    p.setPen(QPen(Qt::darkGray, 3));
    p.drawLine(20, 222, 220, 222);
    p.setPen(Qt::black);
    p.drawText(QRect(0, 0, kSize.width() - 6, 24), Qt::AlignRight | Qt::AlignVCenter, stem);
}

void drawLogo(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 90, 160));
    p.drawEllipse(QPointF(120, 100), 80, 80);
    p.setBrush(QColor(250, 200, 40));
    QPainterPath bolt;
    bolt.moveTo(130, 35);
    bolt.lineTo(85, 110);
    bolt.lineTo(118, 110);
    bolt.lineTo(105, 165);
    bolt.lineTo(158, 85);
    bolt.lineTo(125, 85);
    bolt.closeSubpath();
    p.drawPath(bolt);
    p.setPen(QColor(20, 60, 110));
    QFont f = p.font();
    f.setPointSize(18);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRect(0, 190, kSize.width(), 40), Qt::AlignCenter, "Pentavo");
}

void drawStretch(QPainter &p)
{
    p.setPen(QPen(QColor(0, 110, 60), 8, Qt::SolidLine, Qt::RoundCap));
    p.drawEllipse(QPointF(60, 150), 16, 16);
    p.drawLine(QPointF(75, 160), QPointF(150, 190));
    p.drawLine(QPointF(150, 190), QPointF(215, 190));
    p.drawLine(QPointF(90, 168), QPointF(200, 185));
    p.setPen(Qt::black);
    p.drawText(QRect(0, 10, kSize.width(), 24), Qt::AlignCenter, "Stretching");
}

void drawConversion(QPainter &p)
{
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(20, 210, 220, 210);
    p.drawLine(30, 220, 30, 20);
    p.setPen(QPen(QColor(180, 40, 40), 4));
    QPainterPath curve;
    curve.moveTo(30, 200);
    curve.cubicTo(90, 190, 140, 90, 215, 40);
    p.drawPath(curve);
    p.setPen(Qt::black);
    p.drawText(QRect(40, 10, 180, 24), Qt::AlignLeft, "km/h  \u2194  min/km");
}

bool writePicture(const QString &folder, const QString &name)
{
    QImage image(kSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        // completeBaseName drops only the last suffix ("12a.jpg" gives "12a"), and the matches are
        // case-sensitive, so "logo.jpg" gets a figure.
        const QString stem = QFileInfo(name).completeBaseName();
        if (stem == "Logo")
            drawLogo(p);
        else if (stem == "StretchIMG")
            drawStretch(p);
        else if (stem == "trasformazione")
            drawConversion(p);
        else
            drawFigure(p, stem);
    }
    return image.save(QDir(folder).filePath(name), "JPG", 90);
}

} // namespace

int main(int argc, char **argv)
{
    // An offscreen platform lets the tool run without a display, unless the caller has chosen a
    // platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    // Exit code 2 marks wrong usage; 1 marks a folder or file that could not be made.
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: lumaro-pictures FOLDER NAME.jpg...\n");
        return 2;
    }
    if (!QDir().mkpath(args[0])) {
        std::fprintf(stderr, "lumaro-pictures: cannot create %s\n", qPrintable(args[0]));
        return 1;
    }
    for (const QString &name : args.mid(1)) {
        // A name with "/" is refused so every picture lands directly in the folder; the first
        // failure stops the remaining names.
        if (name.contains('/') || !writePicture(args[0], name)) {
            std::fprintf(stderr, "lumaro-pictures: cannot write %s\n", qPrintable(name));
            return 1;
        }
    }
    return 0;
}
