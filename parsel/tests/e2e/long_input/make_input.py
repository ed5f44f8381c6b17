# A line far beyond the 10240-byte line buffer, an identifier beyond 255 characters, a
# string literal beyond 32767 bytes and a NUL byte in the source.
long_name = "n" * 300
text = '\n# 1 "long.c"\n'
text += "int " + ", ".join(f"v{i}" for i in range(4000)) + ";\n"
text += f"int {long_name}a, {long_name}b;\n"
text += 'asm("' + "x" * 40000 + '");\n'
text += "int z\0;\n"
open("long.pre", "w").write(text)
