#pragma once
// Every allocation a bench binary makes through the global operator new, counted by the
// replacement in AllocationCount.cpp: the only way to see those made deep in the game. A
// binary that links it has no other operator new, which is why the benchmarks counting
// allocations are binaries of their own.
namespace AllocationCount {
long long Total();
// While watching, every allocation also calls SteadyStateAllocation: break on it in a
// debugger (gdb -ex 'break SteadyStateAllocation') to see who allocates.
void Watch(bool on);
}  // namespace AllocationCount
