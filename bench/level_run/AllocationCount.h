#pragma once
// Every allocation the bench binary makes through the global operator new, counted by the
// replacement in AllocationCount.cpp: the only way to see those made deep in the game.
namespace AllocationCount {
long long Total();
}
