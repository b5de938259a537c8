#pragma once

#include <QString>

// The memory that listing a folder into the job and point list takes, every job open.
struct ListingMemory {
    int rows = 0;         // rows of the list, job rows and point rows
    double heapBytes = 0; // heap held by the list and its records afterwards
    double peakBytes = 0; // growth of the process's peak resident size during the listing
};

namespace listingmemory {

ListingMemory measure(const QString& folder);

} // namespace listingmemory
