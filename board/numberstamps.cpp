// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/numberstamps.h"

#include "board/squarepainter.h"

#include <QPaintEngine>
#include <QPainter>

#include <cmath>

namespace {

// A scroll over a large grid shows a few hundred numbers at a time: a few screens' worth.
constexpr qsizetype maxSheetBytes = 8 << 20;
// Numbers painted once are remembered up to a few screens' worth.
constexpr qsizetype maxSeen = 16384;
// How wide a sheet of stamps is at most; as tall as the stamps made at once need.
constexpr int sheetWidth = 1024;

// The image a raster painter draws into, if it draws into one.
const QImage *rasterImage(const QPainter &painter)
{
    const QPaintEngine *engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || !engine->paintDevice() ||
        engine->paintDevice()->devType() != QInternal::Image)
        return nullptr;
    return static_cast<const QImage *>(engine->paintDevice());
}

bool wholePixelMove(const QTransform &transform)
{
    return transform.type() <= QTransform::TxTranslate &&
           transform.dx() == std::floor(transform.dx()) &&
           transform.dy() == std::floor(transform.dy());
}

} // namespace

quint64 NumberStamps::keyOf(int number, QRgb fill)
{
    return quint64(quint32(number)) << 32 | fill;
}

bool NumberStamps::prepare(const QPainter &painter, int size, const NumberedLayout &layout)
{
    copies.clear();
    missing.clear();
    const QImage *image = rasterImage(painter);
    if (!image || image->devicePixelRatio() != 1 ||
        (image->format() != QImage::Format_RGB32 &&
         image->format() != QImage::Format_ARGB32_Premultiplied) ||
        !wholePixelMove(painter.deviceTransform()) ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver || painter.opacity() != 1)
        return false;
    // The device's resolution shapes the glyphs too.
    const QSize dpi(painter.device()->logicalDpiX(), painter.device()->logicalDpiY());
    if (image->format() != format || dpi != resolution || size != cellSize ||
        layout.numberFont != numberFont || layout.numberTop != numberTop ||
        sheetBytes > maxSheetBytes) {
        format = image->format();
        resolution = dpi;
        cellSize = size;
        numberFont = layout.numberFont;
        numberTop = layout.numberTop;
        // The digits' band with two pixels to spare below, as the letters' area begins.
        bandHeight = qMin(layout.letterTop, size + 1);
        sheets.clear();
        sheetBytes = 0;
        stamps.clear();
        seen.clear();
    }
    return true;
}

bool NumberStamps::add(int number, const SquareTexts::Shaped &shaped, QRgb fill,
                       const QPoint &square)
{
    const quint64 key = keyOf(number, fill);
    const auto found = stamps.constFind(key);
    if (found != stamps.cend()) {
        copies.push_back({*found, square});
        return true;
    }
    if (seen.size() >= maxSeen)
        seen.clear();
    if (!seen.contains(key)) {
        seen.insert(key);
        return false;
    }
    seen.remove(key);
    missing.push_back({key, shaped, square});
    return true;
}

void NumberStamps::makeMissing()
{
    // Stamps side by side in rows; a number that reaches past its square's right line keeps
    // the room it reaches over, so that no stamp's glyphs land on the next one.
    const int width = cellSize + 1;
    const int rowHeight = bandHeight + 2;
    struct Made
    {
        const Missing *stamp;
        QPoint at;
    };
    std::vector<Made> made;
    made.reserve(missing.size());
    QHash<quint64, Stamp> madeNow;
    const int sheet = int(sheets.size());
    int x = 0;
    int y = 0;
    for (const Missing &stamp : missing) {
        if (madeNow.contains(stamp.key))
            continue;
        const int reach = stamp.shaped.reachesOut ? qMax(0, stamp.shaped.inkRight + 3 - width) : 0;
        if (x > 0 && x + width + reach > sheetWidth) {
            x = 0;
            y += rowHeight;
        }
        madeNow.insert(stamp.key, Stamp{sheet, QPoint(x, y)});
        made.push_back({&stamp, QPoint(x, y)});
        x += width + reach;
    }
    QImage image(y > 0 ? qMax(sheetWidth, x) : x, y + rowHeight, format);
    {
        QPainter painter(&image);
        painter.fillRect(image.rect(), QColor::fromRgb(missing.front().key & 0xFFFFFFFF));
        for (const Made &stamp : made) {
            painter.fillRect(QRect(stamp.at, QSize(width, bandHeight)),
                             QColor::fromRgb(stamp.stamp->key & 0xFFFFFFFF));
        }
        painter.setPen(squarecolours::black);
        TextBatch glyphs;
        for (const Made &stamp : made)
            glyphs.add(stamp.stamp->shaped, stamp.at);
        glyphs.draw(painter);
    }
    sheetBytes += image.sizeInBytes();
    sheets.push_back(image);
    for (auto stamp = madeNow.cbegin(); stamp != madeNow.cend(); ++stamp)
        stamps.insert(stamp.key(), stamp.value());
    for (const Missing &stamp : missing)
        copies.push_back({madeNow.value(stamp.key), stamp.to});
    missing.clear();
}

void NumberStamps::draw(QPainter &painter)
{
    if (!missing.empty())
        makeMissing();
    const QSize size(cellSize + 1, bandHeight);
    for (const Copy &copy : copies)
        painter.drawImage(copy.to, sheets[copy.from.sheet], QRect(copy.from.at, size));
    copies.clear();
}
