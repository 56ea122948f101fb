// tesmira-render-art: renders SVG pictures to PNG files and joins SVG frames into picture strips.
//   tesmira-render-art picture IN.svg WIDTHxHEIGHT OUT.png [OUT@2x.png]
//   tesmira-render-art strip OUT.png FRAMExFRAME IN.svg...
//   tesmira-render-art frames STRIP.png OUT-PREFIX SIDE...
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const QString& message) {
    std::fprintf(stderr, "tesmira-render-art: %s\n", qPrintable(message));
    std::exit(2);
}

QSize parseSize(const QString& text) {
    const QStringList parts = text.split(u'x');
    bool okW = false, okH = false;
    const int w = parts.size() == 2 ? parts[0].toInt(&okW) : 0;
    const int h = parts.size() == 2 ? parts[1].toInt(&okH) : 0;
    if (!okW || !okH || w <= 0 || h <= 0) {
        fail(QStringLiteral("size must read WIDTHxHEIGHT, got '%1'").arg(text));
    }
    return {w, h};
}

// Draws the whole SVG scaled into target on painter.
void renderSvg(const QString& path, QPainter& painter, const QRectF& target) {
    QSvgRenderer svg(path);
    if (!svg.isValid()) {
        fail(QStringLiteral("cannot read SVG '%1'").arg(path));
    }
    svg.render(&painter, target);
}

QImage blank(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void save(const QImage& image, const QString& path) {
    if (!image.save(path, "PNG")) {
        fail(QStringLiteral("cannot write '%1'").arg(path));
    }
}

void picture(const QStringList& args) {
    if (args.size() < 3 || args.size() > 4) {
        fail(QStringLiteral("picture needs IN.svg WIDTHxHEIGHT OUT.png [OUT@2x.png]"));
    }
    const QSize size = parseSize(args[1]);
    for (int scale = 1; scale + 1 < args.size(); ++scale) {
        QImage image = blank(size * scale);
        {
            QPainter painter(&image);
            painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
            renderSvg(args[0], painter, QRectF(QPointF(0, 0), QSizeF(size * scale)));
        }
        save(image, args[scale + 1]);
    }
}

// Frame k of a strip is the square whose left edge lies at k times the frame width.
void strip(const QStringList& args) {
    if (args.size() < 3) {
        fail(QStringLiteral("strip needs OUT.png FRAMExFRAME IN.svg..."));
    }
    const QSize frame = parseSize(args[1]);
    const QStringList frames = args.mid(2);
    QImage image = blank(QSize(frame.width() * frames.size(), frame.height()));
    {
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        for (int k = 0; k < frames.size(); ++k) {
            renderSvg(frames[k], painter, QRectF(QPointF(k * frame.width(), 0), QSizeF(frame)));
        }
    }
    save(image, args[0]);
}

// Each frame of a strip on its own, OUT-PREFIX-<k>.png, and scaled to each side as the face scales
// it, OUT-PREFIX-<k>-<side>px.png: the program then decodes only the frames it shows.
void frames(const QStringList& args) {
    if (args.size() < 2) {
        fail(QStringLiteral("frames needs STRIP.png OUT-PREFIX SIDE..."));
    }
    const QImage strip(args[0]);
    if (strip.isNull() || strip.height() == 0) {
        fail(QStringLiteral("cannot read strip '%1'").arg(args[0]));
    }
    const QImage premultiplied = strip.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int side = strip.height();
    for (int k = 0; k < strip.width() / side; ++k) {
        const QString prefix = QStringLiteral("%1-%2").arg(args[1]).arg(k);
        save(strip.copy(k * side, 0, side, side), prefix + QStringLiteral(".png"));
        for (const QString& size : args.mid(2)) {
            const int s = size.toInt();
            if (s <= 0) {
                fail(QStringLiteral("side must be a whole number of pixels, got '%1'").arg(size));
            }
            save(premultiplied.copy(k * side, 0, side, side)
                     .scaled(s, s, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
                 QStringLiteral("%1-%2px.png").arg(prefix).arg(s));
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    // Text in the pictures needs the font database, which needs an application; no screen is used.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const QString mode = args.isEmpty() ? QString() : args.takeFirst();
    if (mode == u"picture") {
        picture(args);
    } else if (mode == u"strip") {
        strip(args);
    } else if (mode == u"frames") {
        frames(args);
    } else {
        fail(QStringLiteral("usage: tesmira-render-art picture IN.svg WxH OUT.png [OUT@2x.png] | "
                            "strip OUT.png WxH IN.svg... | frames STRIP.png OUT-PREFIX SIDE..."));
    }
    return 0;
}
