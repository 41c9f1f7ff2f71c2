// The app's colours.
#pragma once

#include <QColor>

namespace orvanto::art {

constexpr QColor gold{0xE3, 0xBC, 0x62};
constexpr QColor pale_gold{0xFB, 0xEB, 0xB4};
constexpr QColor dark_gold{0x8F, 0x6B, 0x22};
constexpr QColor cream{0xF7, 0xF0, 0xDC};
constexpr QColor mist{0xB4, 0xBF, 0xBC}; // captions and other text that stands back
constexpr QColor warning{0xFF, 0xC9, 0x8A};
constexpr QColor success{0xA8, 0xE6, 0xB9}; // text that says something went well
constexpr QColor ink{0x0B, 0x10, 0x14};
constexpr QColor red{0xC4, 0x23, 0x2F};
constexpr QColor black{0x15, 0x17, 0x1C};
constexpr QColor zero_green{0x11, 0x92, 0x4F};

inline QColor faded(QColor colour, double opacity)
{
    colour.setAlphaF(static_cast<float>(opacity));
    return colour;
}

inline QColor shade(double opacity)
{
    return faded(Qt::black, opacity);
}

inline QColor shine(double opacity)
{
    return faded(Qt::white, opacity);
}

// `share` of the way from one colour to the other.
inline QColor mixed(const QColor& from, const QColor& to, double share)
{
    const auto mix = [share](float a, float b) { return a + (b - a) * static_cast<float>(share); };
    return QColor::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()), mix(from.blueF(), to.blueF()),
                            mix(from.alphaF(), to.alphaF()));
}

} // namespace orvanto::art
