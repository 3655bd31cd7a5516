/*
 * Supplies the factor that widens a standard error into a 95 % interval, from a table for small
 * samples and from a series beyond it, where the terms in 1/df shrink fast enough.
 */
#include "GameAI/Matches/StudentT.h"

#include "Contracts/Errors.h"

#include <array>

namespace burraco {
namespace {

/// For 1 to 30 degrees of freedom.
constexpr std::array T975{
    12.706204736174705, 4.302652729749464,  3.1824463052837095, 2.7764451051977943, 2.5705818356363155,
    2.44691185114497,   2.3646242515927853, 2.3060041352041667, 2.2621571627982053, 2.228138851986275,
    2.2009851600916397, 2.178812829667229,  2.1603686564627926, 2.144786687917804,  2.1314495455597755,
    2.1199052992212546, 2.109815577833317,  2.1009220402410387, 2.0930240544083096, 2.085963447265865,
    2.0796138447276804, 2.0738730679040263, 2.0686576104190486, 2.063898561628026,  2.0595385527532977,
    2.055529438642873,  2.0518305164802855, 2.048407141795245,  2.0452296421327043, 2.042272456301238};

/// The Cornish-Fisher expansion around the normal quantile.
double Series(double df) {
    // As df grows the corrections vanish and the value falls towards this quantile. At df = 31
    // they add about 0.0765, 0.0029 and 0.0001, which gives 2.0395.
    constexpr double Normal975 = 1.9599639845400543;
    return Normal975 + 9.489084921194252 / (4 * df) + 270.9598671110028 / (96 * df * df) +
           981.446276930966 / (384 * df * df * df) + 146491.4583607748 / (92160 * df * df * df * df);
}

} // namespace

double TCritical95(int degreesOfFreedom) {
    // Zero would otherwise read the table at index -1.
    if (degreesOfFreedom <= 0) throw OutOfRangeError("A t value needs a degree of freedom.", "degreesOfFreedom");
    // Entry 0 belongs to one degree of freedom, so 30 reads the last entry, 2.0423, and 31 is the
    // first to use the series.
    return degreesOfFreedom <= std::ssize(T975) ? T975[degreesOfFreedom - 1] : Series(degreesOfFreedom);
}

} // namespace burraco
