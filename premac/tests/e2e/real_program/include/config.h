/* Build configuration: sizes, features and the version, with checks. */
#ifndef CONFIG_H
#define CONFIG_H

#define VERSION_MAJOR 1
#define VERSION_MINOR 4
#define VERSION_CODE ((VERSION_MAJOR << 8) | VERSION_MINOR)

#ifndef VM_STACK_SIZE
#  define VM_STACK_SIZE 64
#endif

#if VM_STACK_SIZE < 16
#  error the stack is too small
#elif VM_STACK_SIZE > 1024
#  error the stack is too large
#endif

#if defined(VM_TRACE) && VM_TRACE
#  define TRACE(fmt, value) printf("trace: " fmt "\n", value)
#else
#  define TRACE(fmt, value) ((void)0)
#endif

/* Feature switches: the variant is chosen on the command line. */
#if !defined(VARIANT)
#  define VARIANT 2
#endif
#if VARIANT == 1
#  define VARIANT_NAME "small"
#  define MAX_PROGRAM 64
#elif VARIANT == 2
#  define VARIANT_NAME "standard"
#  define MAX_PROGRAM 256
#else
#  define VARIANT_NAME "large"
#  define MAX_PROGRAM 1024
#endif

/* Only our preprocessor knows sizeof in #if; the host compiler's does not. */
#ifdef HAVE_SIZEOF_IN_IF
#  if sizeof(int) < 2 || sizeof(char *) == 0
#    error the target's int is too small
#  endif
#endif

#endif
