// Script binding of CMathTools (two static members).
#include "platform/lua/LuaClass.h"
#include "util/CMathTools.h"
#include "util/UtilBindings.h"

namespace vantrel::util::detail {

// Makes the two geometry helpers callable from Lua as static functions of one script class, with
// their help texts. The class gets no constructor here, so scripts use it as a plain function
// table. Nothing is computed in the binding: arguments are converted and handed on.
void RegisterCMathToolsBinding(lua::LuaState& state) {
    lua::Class<CMathTools>(state, "CMathTools")
        .Doc("Geometry helpers: point in polygon and rotation about an axis.")
        .Static("PointInPolygon2D",
                [](engine::Vector2 point, const std::vector<engine::Vector2>& polygon) {
                    // Wrapped in a lambda so the script-facing parameter types are spelled out
                    // here.
                    return CMathTools::PointInPolygon2D(point, polygon);
                })
        .Doc(
            "Even-odd test: true when `point` lies inside `polygon` (closed from its last "
            "vertex to the first); left and bottom edges count as inside.",
            "point, polygon")
        .Static("PointRotateAroundAxis", &CMathTools::PointRotateAroundAxis)
        .Doc("`point` rotated by `angle` degrees about `axis` through `origin`.",
             "point, origin, axis, angle");
}

}  // namespace vantrel::util::detail
