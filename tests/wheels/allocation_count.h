// What a stretch of a program allocates, on every thread and through every allocation function. A program that links
// this in has the C library's allocation functions replaced.
#pragma once

namespace orvanto::allocation_count {

// Counting begins anew.
void start();
// Counting ends; returns the allocations since the start.
long stop();

} // namespace orvanto::allocation_count
