#pragma once
// A calculation the system would not give the memory or the threads it
// needs: how it is told, in every program in the same words. The words say
// what helps, and that the input (and the results already there) are kept,
// as every program stops such a run without touching them.

#include <exception>
#include <string>
#include <string_view>

namespace solver {

// Whether the exception is the system's refusal of memory or of a thread
// (std::bad_alloc, or a system error of no memory or of a resource not
// available for now).
bool IsShortOfResources(const std::exception& e);

// The message of such a run. smallerRun: the program's own way of making the
// run smaller ("計算精度の分割数を小さくするか、"); it goes before the advice
// that holds in every program.
std::string ShortOfResourcesText(std::string_view smallerRun = {});

// The advice alone, for a program that refuses a run it can tell beforehand
// will not fit, after its own words of what the run needs.
std::string WhatHelpsText(std::string_view smallerRun = {});

}  // namespace solver
