/*
 * Reports an out-of-range table or grid index on standard error with the table's name and bounds,
 * then aborts.
 */
#include "util/table.h"

#include <cstdio>
#include <cstdlib>

namespace lanyu {

void table_index_fault(std::string_view table, long index, long low, long high) {
    std::fprintf(stderr, "lanyu: index %ld outside %ld..%ld of table %.*s\n", index, low, high,
                 static_cast<int>(table.size()), table.data());
    std::abort();
}

} // namespace lanyu
