#pragma once

#include <functional>

namespace burraco::lab {

/// Calls `work` with 0 .. count - 1 on `jobs` threads. The first error stops the rest and is raised here.
void ForEachInParallel(int count, int jobs, const std::function<void(int index)>& work);

/// One job for each core.
int DefaultJobs();

} // namespace burraco::lab
