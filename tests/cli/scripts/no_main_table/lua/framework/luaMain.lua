-- A main script that defines no luaMain table.
print("main script ran")
