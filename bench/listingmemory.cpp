/*
 * Measures the memory that listing a folder takes. It samples heap use and peak resident size,
 * lists the folder with every job opened, and returns the differences along with the row count.
 */
#include "listingmemory.h"

#include "browser/jobpointlisting.h"
#include "browser/jobpointmodel.h"

#include <malloc.h>
#include <sys/resource.h>

namespace listingmemory {

namespace {

// Heap bytes in use, small blocks and mapped ones alike.
double heapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks) + double(info.hblkhd);
}

double peakResidentBytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // ru_maxrss counts kilobytes on Linux. Being a peak, it grows only when the listing goes past
    // the highest size the process reached before.
    return double(usage.ru_maxrss) * 1024.0;
}

} // namespace

ListingMemory measure(const QString& folder) {
    malloc_trim(0);
    const double heapBefore = heapInUse();
    const double peakBefore = peakResidentBytes();
    ListingMemory memory;
    {
        JobPointModel rows;
        JobPointListing listing(rows);
        listing.addLocalJobs(folder);
        for (int row = rows.listRowCount() - 1; row >= 0; --row)
            rows.setExpanded(row, true);
        memory.rows = rows.listRowCount();
        // Read inside the block, while the list and the listing still hold their memory.
        memory.heapBytes = heapInUse() - heapBefore;
        memory.peakBytes = peakResidentBytes() - peakBefore;
    }
    return memory;
}

} // namespace listingmemory
