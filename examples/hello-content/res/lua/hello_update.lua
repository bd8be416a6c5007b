-- Delivered by the example's hot update (resource version 1.0.0.2): a script that the
-- installed package does not have. The game may `pcall(require, "hello_update")` to show it.
print("hello_update.lua: this script arrived with the hot update to 1.0.0.2")
return { version = "1.0.0.2" }
