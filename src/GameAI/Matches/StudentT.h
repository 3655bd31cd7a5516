#pragma once

namespace burraco {

/// The two-sided 95 % critical value of Student's t. Raises `OutOfRangeError` for less than one degree of freedom.
double TCritical95(int degreesOfFreedom);

} // namespace burraco
