// module.cpp -- helpers of the format-neutral song model
#include "module.h"

namespace music {

double nominal_duration(const module &m)
{
    double rows = 0;
    for (int index : m.orders) rows += m.patterns.at(static_cast<std::size_t>(index)).rows();
    return rows * m.speed * 2.5 / m.tempo;
}

} // namespace music
