#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

// The items of the window's two radio groups, in the order of their indices.
namespace groupItems {

inline QStringList direction() { return {QStringLiteral("proti sobě"), QStringLiteral("stejným směrem")}; }

inline QStringList baselines()
{
    return {QStringLiteral("1, 2, 3"), QStringLiteral("1+2, 3"), QStringLiteral("1+2+3")};
}

// The item's text, or an empty text for an index outside the list.
inline QString at(const QStringList& items, std::int32_t index)
{
    return index >= 0 && index < items.size() ? items[index] : QString();
}

} // namespace groupItems
