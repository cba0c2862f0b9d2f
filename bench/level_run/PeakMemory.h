#pragma once
// The process's peak resident memory since the last Reset, so that each benchmark of a
// binary reports its own peak rather than the largest of those before it.
namespace PeakMemory {
// Starts a new peak from what is resident now (Linux: /proc/self/clear_refs); false where
// the kernel refuses, and the peak then counts from the process's start.
bool Reset();
double Megabytes();
}  // namespace PeakMemory
