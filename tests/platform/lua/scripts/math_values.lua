-- Math values are tables with operators, methods and fresh constants.
local v = Vector3.new(1, 2, 3)
assert(v + Vector3.one == Vector3.new(2, 3, 4))
assert(v - v == Vector3.zero and -v == Vector3.new(-1, -2, -3))
assert(v * 2 == Vector3.new(2, 4, 6) and 2 * v == v * 2 and v / 2 == Vector3.new(0.5, 1, 1.5))
assert(Vector3.Dot(Vector3.right, Vector3.up) == 0)
assert(Vector3.Cross(Vector3.right, Vector3.up) == Vector3.forward)
assert(Vector3.new(3, 4, 0):Magnitude() == 5)
assert(Vector3.Distance(Vector3.zero, Vector3.new(0, 0, 2)) == 2)
assert(Vector3.Lerp(Vector3.zero, Vector3.one, 0.5) == Vector3.new(0.5, 0.5, 0.5))
assert(tostring(Vector2.new(1, 2)) == "(1.00, 2.00)")

-- constants are copies: changing one does not change the next
local z = Vector3.zero
z.x = 5
assert(Vector3.zero.x == 0)

-- rotations: the host computes Euler angles and slerps
local q = Quaternion.Euler(0, 90, 0)
local r = q * Vector3.forward
assert(math.abs(r.x - 1) < 1e-5 and math.abs(r.z) < 1e-5)
assert(math.abs(Quaternion.Angle(Quaternion.identity, q) - 90) < 1e-3)
local half = Quaternion.Slerp(Quaternion.identity, q, 0.5)
assert(math.abs(Quaternion.Angle(Quaternion.identity, half) - 45) < 1e-3)
assert(math.abs(Quaternion.EulerAngles(q).y - 90) < 1e-3)
assert(Quaternion.Inverse(q) * q == Quaternion.identity or
       Quaternion.Angle(Quaternion.Inverse(q) * q, Quaternion.identity) < 1e-3)
local axis = Quaternion.AngleAxis(90, Vector3.up)
assert(Quaternion.Angle(axis, q) < 1e-3)

local c = Color.Lerp(Color.black, Color.white, 2)   -- clamped
assert(c == Color.white and (Color.red * 0.5).r == 0.5)

local rect = Rect.new(0, 0, 10, 5)
assert(rect:Contains(Vector2.new(0, 0)) and not rect:Contains(Vector2.new(10, 1)))
assert(rect:Overlaps(Rect.new(9, 4, 5, 5)) and rect:Center() == Vector2.new(5, 2.5))
