#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <cstdint>

// The items of the window's two radio groups, in the order of their indices.
namespace groupItems {

inline QStringList direction()
{
    return {QCoreApplication::translate("WaveWindow", "proti sobě"),
            QCoreApplication::translate("WaveWindow", "stejným směrem")};
}

inline QStringList baselines()
{
    return {QCoreApplication::translate("WaveWindow", "1, 2, 3"), QCoreApplication::translate("WaveWindow", "1+2, 3"),
            QCoreApplication::translate("WaveWindow", "1+2+3")};
}

// The item's text, or an empty text for an index outside the list.
inline QString at(const QStringList& items, std::int32_t index)
{
    return index >= 0 && index < items.size() ? items[index] : QString();
}

} // namespace groupItems
