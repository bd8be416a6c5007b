-- Scene objects as the scripts use them, including the null test and errors they can catch.
local root = SceneObject.Create("ScriptRoot")
local a = SceneObject.Create("A", root)
local b = SceneObject.CreateUI("B", a)
assert(root:Find("A/B") == b and b.parent == a and b.transform.parent == a.transform)
assert(b.rectTransform ~= nil and a.rectTransform == nil)
b:SetParent(root)
assert(b.parent == root and root.childCount == 2 and b:GetSiblingIndex() == 1)
b:SetAsFirstSibling()
assert(root:GetChild(0) == b)

-- clone and destroy
local copy = a:Clone(root)
assert(copy.parent == root and copy.name == "A(Clone)" and copy ~= a)
copy:Destroy()
assert(vantrel.isNull(copy) and not vantrel.isNull(a))
local ok, err = pcall(function() return copy.name end)
assert(not ok and err:find("SceneObject was destroyed"), err)

-- the same object is always the same value, so it works as a table key
local seen = {}
seen[a] = true
assert(seen[root:Find("A")])

-- bad arguments name the function and the argument
ok, err = pcall(SceneObject.Create, {})
assert(not ok and err:find("bad argument #1 to 'SceneObject.Create'"), err)
ok, err = pcall(root.SetActive, root, "yes")
assert(not ok and err:find("bad argument #1 to 'SceneObject:SetActive' %(boolean expected, got string%)"), err)
ok, err = pcall(root.SetActive, a.transform, true)
assert(not ok and err:find("calling 'SceneObject:SetActive' on bad self %(SceneObject expected, got Transform%)"), err)

-- released functions are skipped by the host from then on
local n = 0
local f = function() n = n + 1 end
FrameLoop.Add("update", f)
vantrel.release(f)
root:Destroy()
assert(vantrel.isNull(a) and vantrel.isNull(b))
