/* The formatter behind printf and sprintf.
 *
 * The driver compiles this file with one macro per printf-like function that the
 * program calls (PRINTF, SPRINTF) and one per conversion, flag or other feature that the
 * program's formats use; only those parts are built, so a program that prints "%d" alone
 * carries no string, octal or padding code. Built by hand without CUSTOM_PRINTF, every
 * feature is in.
 *
 * Not handled: the floating conversions (e, E, f, g, G) print nothing and take no
 * argument; "ll" is read as "l" (long is the widest integer).
 */
#include <stdio.h>
#include <stdarg.h>

#if defined(PRINTF) || defined(SPRINTF)

#ifndef CUSTOM_PRINTF
#define SPCSIGN
#define MANSIGN
#define FILL
#define LEFT
#define LONG
#define ALTERN
#define TEN
#define EIGHT
#define COUNT
#define UNSIGN
#define POINTER
#define WIDTH
#define PRECISION
#define STAR
#define STRING
#define CHAR
#define PERCPERC
#define HEXUPCASE
#define HEXLOWCASE
#endif

#if defined(TEN) || defined(EIGHT) || defined(UNSIGN) || defined(HEXUPCASE) || defined(HEXLOWCASE) || defined(POINTER)
#define _PF_NUMBERS
#endif
#if defined(HEXUPCASE) || defined(HEXLOWCASE) || defined(POINTER)
#define _PF_HEX
#endif

/* The most digits a value has: octal, three bits a digit. */
#ifdef LONG
typedef unsigned long _pf_uint;
#define _PF_DIGITS 11
#else
typedef unsigned int _pf_uint;
#define _PF_DIGITS 6
#endif

/* The flags of the conversion being read. */
#define _PF_LEFT	0x01
#define _PF_PLUS	0x02
#define _PF_SPACE	0x04
#define _PF_ZERO	0x08
#define _PF_ALT		0x10
#define _PF_UPPER	0x20
#define _PF_PREC	0x40

/* The count is always kept: it is printf's value, and a caller may use it. */
static int _pf_count;
static const char *_pf_f;	/* the rest of the format */
static unsigned char _pf_flags;
static unsigned char _pf_width;
static unsigned char _pf_prec;
#ifdef SPRINTF
static char *_pf_dest;
#ifdef PRINTF
static unsigned char _pf_to_buffer;	/* sprintf's output, not printf's */
#endif
#endif

static void
_pf_out(char c)
{
#if defined(SPRINTF) && defined(PRINTF)
	if (_pf_to_buffer) {
		*_pf_dest = c;
		_pf_dest++;
	} else
		putch(c);
#elif defined(SPRINTF)
	*_pf_dest = c;
	_pf_dest++;
#else
	putch(c);
#endif
	_pf_count++;
}

#if defined(WIDTH) || defined(PRECISION) || defined(_PF_NUMBERS)
static void
_pf_repeat(char c, unsigned char n)
{
	for (; n != 0; n--)
		_pf_out(c);
}
#endif

#ifdef WIDTH
/* The padding that brings a field of len characters to the width. */
static unsigned char
_pf_pad(unsigned char len)
{
	if (_pf_width > len)
		return _pf_width - len;
	return 0;
}
#endif

#if defined(STRING) || defined(CHAR)
/* The padding before a text of len characters (none when it is left-justified)... */
static void
_pf_pad_before(unsigned char len)
{
#ifdef WIDTH
#ifdef LEFT
	if (!(_pf_flags & _PF_LEFT))
#endif
		_pf_repeat(' ', _pf_pad(len));
#endif
}

/* ...and after it. A char is written between the two by itself, so that the pointer
 * of a string never points to a local. */
static void
_pf_pad_after(unsigned char len)
{
#if defined(WIDTH) && defined(LEFT)
	if (_pf_flags & _PF_LEFT)
		_pf_repeat(' ', _pf_pad(len));
#endif
}
#endif

#ifdef STRING
/* The length of a string, no more than the precision. */
static unsigned char
_pf_length(const char *s)
{
	unsigned char len;

	len = 0;
	for (;;) {
#ifdef PRECISION
		if ((_pf_flags & _PF_PREC) && len == _pf_prec)
			break;
#endif
		if (*s == 0)
			break;
		s++;
		len++;
	}
	return len;
}
#endif

#ifdef _PF_NUMBERS
/* A number: its sign character (0 for none), the digits of its magnitude in the base,
 * zeros up to the precision or, with the 0 flag, up to the width, and the padding. */
static void
_pf_number(_pf_uint v, unsigned char base, char sign)
{
	char buf[_PF_DIGITS];
	unsigned char n, zeros, len, d;
	unsigned char plen;

	n = 0;
	while (v != 0) {
		d = (unsigned char)(v % base);
		v = v / base;
		if (d < 10)
			d += '0';
		else if (_pf_flags & _PF_UPPER)
			d += 'A' - 10;
		else
			d += 'a' - 10;
		buf[n] = d;
		n++;
	}
	plen = 0;
#ifdef ALTERN
	/* Hexadecimal's alternative form: 0x or 0X before a value that is not 0. */
	if ((_pf_flags & _PF_ALT) && base == 16 && n != 0)
		plen = 2;
#endif
	zeros = 0;
#ifdef PRECISION
	if (_pf_flags & _PF_PREC) {
		if (_pf_prec > n)
			zeros = _pf_prec - n;
	} else
#endif
	if (n == 0)
		zeros = 1;	/* the value 0 has one digit */
#ifdef ALTERN
	/* Octal's alternative form: the first digit is a 0. */
	if ((_pf_flags & _PF_ALT) && base == 8 && zeros == 0)
		zeros = 1;
#endif
	len = n + zeros + plen;
	if (sign)
		len++;
#if defined(FILL) && defined(WIDTH)
	if ((_pf_flags & (_PF_ZERO | _PF_PREC | _PF_LEFT)) == _PF_ZERO && _pf_width > len) {
		zeros += _pf_width - len;
		len = _pf_width;
	}
#endif
#ifdef WIDTH
#ifdef LEFT
	if (!(_pf_flags & _PF_LEFT))
#endif
		_pf_repeat(' ', _pf_pad(len));
#endif
	if (sign)
		_pf_out(sign);
	if (plen) {
		_pf_out('0');
		_pf_out((_pf_flags & _PF_UPPER) ? 'X' : 'x');
	}
	_pf_repeat('0', zeros);
	while (n != 0) {
		n--;
		_pf_out(buf[n]);
	}
#if defined(WIDTH) && defined(LEFT)
	if (_pf_flags & _PF_LEFT)
		_pf_repeat(' ', _pf_pad(len));
#endif
}
#endif

#if defined(WIDTH) || defined(PRECISION)
/* Decimal digits at the format, which moves past them. */
static unsigned char
_pf_digits(void)
{
	unsigned char n;
	char c;

	n = 0;
	for (;;) {
		c = *_pf_f;
		if (c < '0' || c > '9')
			break;
		n = n * 10 + (c - '0');
		_pf_f++;
	}
	return n;
}
#endif

static void
_pf_format(va_list ap)
{
	char c;
	unsigned char wide;	/* 1 for "l", 2 for "h", 3 for "hh"; 4 once a pointer is read */
#ifdef _PF_NUMBERS
	_pf_uint v;
	unsigned char base;
	char sign;
#endif
#if defined(STAR)
	int star;
#endif
#if defined(STRING) || defined(CHAR)
	const char *s;
	char one;
	unsigned char len, k;
#endif
#ifdef COUNT
	int *ip;
#ifdef LONG
	long *lp;
#endif
#endif

	for (;;) {
		c = *_pf_f;
		if (c == 0)
			break;
		_pf_f++;
		if (c != '%') {
			_pf_out(c);
			continue;
		}
		_pf_flags = 0;
		for (;;) {
			c = *_pf_f;
#ifdef LEFT
			if (c == '-')
				_pf_flags |= _PF_LEFT;
			else
#endif
#ifdef MANSIGN
			if (c == '+')
				_pf_flags |= _PF_PLUS;
			else
#endif
#ifdef SPCSIGN
			if (c == ' ')
				_pf_flags |= _PF_SPACE;
			else
#endif
#ifdef FILL
			if (c == '0')
				_pf_flags |= _PF_ZERO;
			else
#endif
#ifdef ALTERN
			if (c == '#')
				_pf_flags |= _PF_ALT;
			else
#endif
				break;
			_pf_f++;
		}
		_pf_width = 0;
#ifdef WIDTH
#ifdef STAR
		if (c == '*') {
			_pf_f++;
			star = va_arg(ap, int);
			if (star < 0) {
				_pf_flags |= _PF_LEFT;
				star = -star;
			}
			_pf_width = (unsigned char)star;
		} else
#endif
			_pf_width = _pf_digits();
#endif
#ifdef PRECISION
		if (*_pf_f == '.') {
			_pf_f++;
			_pf_flags |= _PF_PREC;
#ifdef STAR
			if (*_pf_f == '*') {
				_pf_f++;
				star = va_arg(ap, int);
				if (star < 0)
					_pf_flags &= ~_PF_PREC;	/* a negative precision is none */
				_pf_prec = (unsigned char)star;
			} else
#endif
				_pf_prec = _pf_digits();
		}
#endif
		wide = 0;
		c = *_pf_f;
		if (c == 'l') {
			wide = 1;
			_pf_f++;
			if (*_pf_f == 'l')
				_pf_f++;
		} else if (c == 'h') {
			wide = 2;
			_pf_f++;
			if (*_pf_f == 'h') {
				wide = 3;
				_pf_f++;
			}
		}
		c = *_pf_f;
		if (c == 0)
			break;
		_pf_f++;
#ifdef _PF_NUMBERS
		sign = 0;
		base = 0;
#endif
		switch (c) {
#ifdef TEN
		case 'd':
		case 'i':
#ifdef LONG
			if (wide == 1) {
				long l = va_arg(ap, long);
				if (l < 0) {
					sign = '-';
					l = -l;
				}
				v = (_pf_uint)l;
			} else
#endif
			{
				int i = va_arg(ap, int);
				if (wide == 3)
					i = (signed char)i;
				if (i < 0) {
					sign = '-';
					v = (unsigned int)-i;
				} else
					v = (unsigned int)i;
			}
			if (sign == 0) {
#ifdef MANSIGN
				if (_pf_flags & _PF_PLUS)
					sign = '+';
				else
#endif
#ifdef SPCSIGN
				if (_pf_flags & _PF_SPACE)
					sign = ' ';
#endif
				;
			}
			base = 10;
			break;
#endif
#ifdef UNSIGN
		case 'u':
			base = 10;
			break;
#endif
#ifdef EIGHT
		case 'o':
			base = 8;
			break;
#endif
#ifdef HEXLOWCASE
		case 'x':
			base = 16;
			break;
#endif
#ifdef HEXUPCASE
		case 'X':
			_pf_flags |= _PF_UPPER;
			base = 16;
			break;
#endif
#ifdef POINTER
		case 'p':
			v = (unsigned int)va_arg(ap, void *);
			_pf_flags |= _PF_ALT;
			base = 16;
			wide = 4;	/* the value is read */
			break;
#endif
#ifdef CHAR
		case 'c':
			one = (char)va_arg(ap, int);
			_pf_pad_before(1);
			_pf_out(one);
			_pf_pad_after(1);
			break;
#endif
#ifdef STRING
		case 's':
			s = va_arg(ap, const char *);
			len = _pf_length(s);
			_pf_pad_before(len);
			for (k = len; k != 0; k--) {
				_pf_out(*s);
				s++;
			}
			_pf_pad_after(len);
			break;
#endif
#ifdef COUNT
		case 'n':
#ifdef LONG
			if (wide == 1) {
				lp = va_arg(ap, long *);
				*lp = _pf_count;
			} else
#endif
			{
				ip = va_arg(ap, int *);
				*ip = _pf_count;
			}
			break;
#endif
#ifdef PERCPERC
		case '%':
			_pf_out('%');
			break;
#endif
		default:
			break;
		}
#ifdef _PF_NUMBERS
		if (base == 0)
			continue;
		if (wide != 4 && (base != 10 || c == 'u')) {
#ifdef LONG
			if (wide == 1)
				v = va_arg(ap, unsigned long);
			else
#endif
				v = va_arg(ap, unsigned int);
			if (wide == 2)
				v = (unsigned short)v;
			else if (wide == 3)
				v = (unsigned char)v;
		}
		_pf_number(v, base, sign);
#endif
	}
}

#ifdef PRINTF
int
printf(const char *f, ...)
{
	va_list ap;

	_pf_count = 0;
#ifdef SPRINTF
	_pf_to_buffer = 0;
#endif
	_pf_f = f;
	va_start(ap, f);
	_pf_format(ap);
	va_end(ap);
	return _pf_count;
}
#endif

#ifdef SPRINTF
int
sprintf(char *buf, const char *f, ...)
{
	va_list ap;

	_pf_count = 0;
	_pf_dest = buf;
#ifdef PRINTF
	_pf_to_buffer = 1;
#endif
	_pf_f = f;
	va_start(ap, f);
	_pf_format(ap);
	va_end(ap);
	*_pf_dest = 0;
	return _pf_count;
}
#endif

#endif
