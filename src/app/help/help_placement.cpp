#include "app/help/help_placement.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

namespace orvane {

namespace {

std::int64_t OverlapArea(const QRect& a, const QRect& b) {
    const QRect both = a & b;
    return both.isEmpty() ? 0 : std::int64_t(both.width()) * both.height();
}

std::int64_t DistanceSquared(const QPoint& a, const QPoint& b) {
    const std::int64_t dx = a.x() - b.x(), dy = a.y() - b.y();
    return dx * dx + dy * dy;
}

// How far a point is from a rectangle (0 inside it).
std::int64_t DistanceSquared(const QPoint& p, const QRect& r) {
    const int x = std::clamp(p.x(), r.left(), r.right()), y = std::clamp(p.y(), r.top(), r.bottom());
    return DistanceSquared(p, QPoint(x, y));
}

// How far two rectangles are apart (0 when they touch or overlap).
std::int64_t DistanceSquared(const QRect& a, const QRect& b) {
    const std::int64_t dx = std::max({0, a.left() - b.right(), b.left() - a.right()});
    const std::int64_t dy = std::max({0, a.top() - b.bottom(), b.top() - a.bottom()});
    return dx * dx + dy * dy;
}

// The rectangle moved the least that puts it whole inside the area (its size fits the area).
QRect Inside(QRect r, const QRect& area) {
    r.moveLeft(std::clamp(r.left(), area.left(), area.right() + 1 - r.width()));
    r.moveTop(std::clamp(r.top(), area.top(), area.bottom() + 1 - r.height()));
    return r;
}

// Over the owner: the largest size, then the place farthest from what must stay in sight, that
// leaves all of it uncovered; where every place covers some, the one that covers least.
QRect OverOwner(const THelpPlacement& p, const QRect& area, const QSize& size, const QSize& readable) {
    const QRect& owner = p.Owner;
    // Nothing named: a dialog's buttons are along its bottom.
    const std::vector<QRect> kept =
        p.Keep.empty() ? std::vector<QRect>{QRect(owner.left(), owner.bottom(), owner.width(), 1)} : p.Keep;
    const std::array<QSize, 4> sizes = {size, QSize(readable.width(), size.height()),
                                        QSize(size.width(), readable.height()), readable};
    QRect best;
    std::int64_t bestCover = std::numeric_limits<std::int64_t>::max(), bestDistance = -1;
    for (const QSize& s : sizes) {
        const std::array<int, 4> xs = {owner.left(), owner.right() + 1 - s.width(), area.left(),
                                       area.right() + 1 - s.width()};
        const std::array<int, 4> ys = {owner.top(), owner.bottom() + 1 - s.height(), area.top(),
                                       area.bottom() + 1 - s.height()};
        for (int x : xs)
            for (int y : ys) {
                const QRect r = Inside(QRect(QPoint(x, y), s), area);
                std::int64_t cover = 0, distance = std::numeric_limits<std::int64_t>::max();
                for (const QRect& k : kept) {
                    cover += OverlapArea(r, k);
                    distance = std::min(distance, DistanceSquared(r, k));
                }
                if (cover < bestCover || (cover == bestCover && distance > bestDistance)) {
                    best = r;
                    bestCover = cover;
                    bestDistance = distance;
                }
            }
        // A larger window that leaves everything in sight wins over a smaller one.
        if (bestCover == 0)
            break;
    }
    return best;
}

}  // namespace

QRect OwnerScreen(const QRect& owner, const std::vector<QRect>& screens) {
    QRect best;
    std::int64_t bestArea = 0, bestDistance = std::numeric_limits<std::int64_t>::max();
    for (const QRect& s : screens) {
        const std::int64_t area = OverlapArea(owner, s);
        if (area > bestArea) {
            best = s;
            bestArea = area;
        }
    }
    if (bestArea > 0)
        return best;
    for (const QRect& s : screens) {
        const std::int64_t distance = DistanceSquared(owner.center(), s);
        if (distance < bestDistance) {
            best = s;
            bestDistance = distance;
        }
    }
    return best;
}

QRect HelpFrameFor(const THelpPlacement& p) {
    const QRect& owner = p.Owner;
    const QRect area = OwnerScreen(owner, p.Screens);
    if (area.isEmpty())
        return QRect(QPoint(owner.right() + 1, owner.top()), p.Wished);
    const QSize size = p.Wished.boundedTo(area.size());
    // A help window the user made smaller than readable keeps its size.
    const QSize readable = kReadableHelpFrame.boundedTo(size);

    // Beside the owner, at its top.
    const int y = std::clamp(owner.top(), area.top(), area.bottom() + 1 - size.height());
    const int right = area.right() - owner.right(), left = owner.left() - area.left();
    if (right >= size.width())
        return QRect(QPoint(owner.right() + 1, y), size);
    if (left >= size.width())
        return QRect(QPoint(owner.left() - size.width(), y), size);
    if (std::max(right, left) >= readable.width()) {
        if (right >= left)
            return QRect(owner.right() + 1, y, right, size.height());
        return QRect(area.left(), y, left, size.height());
    }

    // Below or above it, at its left.
    const int x = std::clamp(owner.left(), area.left(), area.right() + 1 - size.width());
    const int below = area.bottom() - owner.bottom(), above = owner.top() - area.top();
    if (below >= size.height())
        return QRect(QPoint(x, owner.bottom() + 1), size);
    if (above >= size.height())
        return QRect(QPoint(x, owner.top() - size.height()), size);
    if (std::max(below, above) >= readable.height()) {
        if (below >= above)
            return QRect(x, owner.bottom() + 1, size.width(), below);
        return QRect(x, area.top(), size.width(), above);
    }

    // Whole on another screen, the nearest first, at its side nearest the owner.
    std::vector<QRect> others;
    for (const QRect& s : p.Screens)
        if (s != area && !s.intersects(owner) && s.width() >= readable.width() &&
            s.height() >= readable.height())
            others.push_back(s);
    std::stable_sort(others.begin(), others.end(), [&](const QRect& a, const QRect& b) {
        return DistanceSquared(owner.center(), a) < DistanceSquared(owner.center(), b);
    });
    if (!others.empty()) {
        QRect r(QPoint(), p.Wished.boundedTo(others.front().size()));
        r.moveCenter(owner.center());
        return Inside(r, others.front());
    }

    return OverOwner(p, area, size, readable);
}

}  // namespace orvane
