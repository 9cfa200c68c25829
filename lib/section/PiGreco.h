#pragma once

namespace calvex::detail {

// The library-wide pi: a 4-byte float, 0 until the first manager is created,
// then 4*atan(1) rounded to float. Stirrup and bar areas and the shear angle
// conversions read it. Every manager stores the same value, so managers may
// be created on several threads at once while others read it.
float piGreco();
void impostaPiGreco();

} // namespace calvex::detail
