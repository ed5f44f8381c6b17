#line 2 "doprnt.c" /* messages name the module, not the folder it was installed in */
/* The formatter behind printf and sprintf.
 *
 * The driver compiles this file with one macro per printf-like function that the
 * program calls (PRINTF, SPRINTF) and one per conversion, flag or other feature that the
 * program's formats use; only those parts are built, so a program that prints "%d" alone
 * carries no string, octal or padding code. Built by hand without CUSTOM_PRINTF, every
 * feature is in.
 *
 * The floating conversions (e, E, f, g, G) read a double, which is the 24-bit format
 * (the upper three bytes of an IEEE single) or the 32-bit one (IEEE single) as the
 * program's double is 3 or 4 bytes, and print its exact decimal value rounded to
 * nearest, ties to even, as C's printf does. "ll" is read as "l" (long is the widest
 * integer).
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
#define EFMT
#define FFMT
#define GFMT
#define UPCASE
#endif

#if defined(EFMT) || defined(FFMT) || defined(GFMT)
#define _PF_FLOAT
#endif

#if defined(TEN) || defined(EIGHT) || defined(UNSIGN) || defined(HEXUPCASE) || defined(HEXLOWCASE) || defined(POINTER)
#define _PF_NUMBERS
#endif
#if defined(HEXUPCASE) || defined(HEXLOWCASE) || defined(POINTER)
#define _PF_HEX
#endif
/* A format of plain text and flags alone converts nothing: the switch on the conversion
 * character then has no case and is left out. */
#if defined(_PF_NUMBERS) || defined(_PF_FLOAT) || defined(CHAR) || defined(STRING) || defined(COUNT) || defined(PERCPERC)
#define _PF_CONVERSIONS
#endif

/* The most digits a value has: octal, three bits a digit (decimal's ten for a long
 * when there is no octal). _pf_sint is the signed form
 * of the same width, whose sign is the top bit. */
#ifdef LONG
typedef unsigned long _pf_uint;
typedef long _pf_sint;
#ifdef EIGHT
#define _PF_DIGITS 11
#else
#define _PF_DIGITS 10
#endif
#define _PF_BITS 32
#else
typedef unsigned int _pf_uint;
typedef int _pf_sint;
#define _PF_DIGITS 6
#define _PF_BITS 16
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

#if defined(WIDTH) || defined(PRECISION) || defined(_PF_NUMBERS) || defined(_PF_FLOAT)
static void
_pf_repeat(char c, unsigned char n)
{
	for (; n != 0; n--)
		_pf_out(c);
}
#endif

#if defined(WIDTH) && (defined(STRING) || defined(CHAR) || defined(_PF_NUMBERS) || defined(_PF_FLOAT))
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
/* The length of a string, no more than the precision. A string may be longer than
 * any width, so its length is counted in an int. */
static unsigned int
_pf_length(const char *s)
{
	unsigned int len;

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
/* The value being converted: one static that the reader fills and the number's code
 * works on, rather than an auto of each whose frames stack while the number is
 * printed. */
static _pf_uint _pf_v;

/* A number (in _pf_v): its sign character (0 for none), the digits of its magnitude
 * in the base, zeros up to the precision or, with the 0 flag, up to the width, and the padding. */
static void
_pf_number(unsigned char base, char sign)
{
	char buf[_PF_DIGITS];
	unsigned char n, zeros, len, d, i;
	unsigned char plen;

	n = 0;
	while (_pf_v != 0) {
		/* _pf_v / base into _pf_v and the remainder into d, a bit at a time: the
		 * quotient's bits enter _pf_v from below as its own leave at the top (the top
		 * and lowest bits reached as bytes), and a byte holds every
		 * remainder of a base up to 16 (2 * 15 + 1). The division helpers would need
		 * their own frames above this one, and their code. */
		d = 0;
		i = _PF_BITS;
		do {
			d <<= 1;
			if (((unsigned char *)&_pf_v)[sizeof _pf_v - 1] & 0x80)
				d |= 1;
			_pf_v <<= 1;
			if (d >= base) {
				d -= base;
				*(unsigned char *)&_pf_v |= 1;
			}
		} while (--i != 0);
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

#ifdef _PF_FLOAT
/* Floating conversions. The value m * 2^E (m the 24-bit significand) is held exactly in
 * _pf_big, little-endian, with the binary point between bytes _pf_fbytes - 1 and
 * _pf_fbytes: the integer part above it, the fraction below. The integer part's decimal
 * digits are worked out first by dividing it by ten, lowest digit first, and kept two
 * to a byte; the fraction gives one digit each time it is multiplied by ten. Every digit
 * is exact, so the rounding sees the true rest of the value. A conversion runs the
 * fraction's digits twice: once to find where the rounding carries to, once to print. */
static union {
	double d;
	unsigned char b[4];
} _pf_fv;
static unsigned char _pf_big[20];
static unsigned char _pf_idig[20];	/* the integer part's digits, lowest first */
static unsigned char _pf_fbytes;	/* bytes of fraction at the bottom of _pf_big */
static unsigned char _pf_top;	/* the highest byte of _pf_big that the value reaches */
static unsigned char _pf_nint;	/* the integer part's digit count */
static unsigned char _pf_read;	/* of those, how many have been read */
static unsigned char _pf_back;	/* a digit read ahead, or 10 for none */
static unsigned char _pf_m[3];	/* the significand, lowest byte first */
static unsigned char _pf_exp;	/* the biased exponent as the pattern has it */
static unsigned char _pf_neg;
static int _pf_x;		/* the decimal exponent of the first digit */
static int _pf_xp;		/* the exponent printed: _pf_x after the rounding */
static int _pf_i;		/* digits handed out while printing */
static int _pf_last9;	/* the last digit before the rounding that is not 9, or -1 */
static int _pf_lastnz;	/* the last digit before the rounding that is not 0, or -1 */
static unsigned char _pf_up;	/* the rounding adds one to the last digit */
static unsigned char _pf_carry;	/* ...and carries past the first: the digits are 1000... */

/* The pattern's fields; the 24-bit pattern is the upper three bytes of the 32-bit one.
 * The byte above a 3-byte double is 0 (_pf_float clears it) and stands for the missing
 * lowest byte. The indexes come from the size at run time: a test of the size would be
 * a constant condition in every program. */
static void
_pf_fields(void)
{
	unsigned char top, next, n;

	n = sizeof(double);
	top = _pf_fv.b[n - 1];
	next = _pf_fv.b[n - 2];
	_pf_m[1] = _pf_fv.b[n - 3];
	n -= 4;
	_pf_m[0] = _pf_fv.b[n & 3];	/* byte 0 of 4, byte 3 (the 0) above 3 */
	_pf_neg = top & 0x80;
	_pf_exp = (unsigned char)(top << 1);
	if (next & 0x80)
		_pf_exp |= 1;
	_pf_m[2] = next & 0x7F;
	if (_pf_exp != 0)
		_pf_m[2] |= 0x80;
}

/* Places the value m * 2^e into _pf_big; a subnormal has the exponent of the smallest
 * normal value. */
static void
_pf_place(void)
{
	unsigned char k, at, shift, carry;
	unsigned int r;
	int e;

	for (k = 0; k != sizeof _pf_big; k++)
		_pf_big[k] = 0;
	e = (int)_pf_exp - 150;
	if (_pf_exp == 0)
		e = -149;
	if (e >= 0) {
		_pf_fbytes = 0;
		at = (unsigned char)(e >> 3);
		shift = (unsigned char)(e & 7);
	} else {
		/* whole bytes of fraction, the significand moved up to fill the last one */
		_pf_fbytes = (unsigned char)((7 - e) >> 3);
		at = 0;
		shift = (unsigned char)((_pf_fbytes << 3) + e);
	}
	_pf_big[at] = _pf_m[0];
	_pf_big[at + 1] = _pf_m[1];
	_pf_big[at + 2] = _pf_m[2];
	_pf_top = at + 3;
	for (; shift != 0; shift--) {
		carry = 0;
		for (k = at; k != at + 4; k++) {
			r = _pf_big[k];
			r = (r << 1) | carry;
			_pf_big[k] = (unsigned char)r;
			carry = (unsigned char)(r >> 8);
		}
	}
	_pf_read = 0;
	_pf_back = 10;
}

/* The integer part's digits, from dividing it by ten until it is 0. */
static void
_pf_load(void)
{
	unsigned char k, hi, q, bit;
	unsigned int r, d;

	_pf_place();
	_pf_nint = 0;
	hi = _pf_top;	/* the highest byte that may not be 0 */
	for (;;) {
		while (hi > _pf_fbytes && _pf_big[hi] == 0)
			hi--;
		if (hi < _pf_fbytes || _pf_big[hi] == 0)
			break;
		r = 0;
		k = hi + 1;
		while (k != _pf_fbytes) {
			k--;
			/* r * 256 + byte, below 2560, divided by ten bit by bit */
			r = (r << 8) | _pf_big[k];
			q = 0;
			d = 1280;
			for (bit = 0x80; bit != 0; bit >>= 1) {
				if (r >= d) {
					r -= d;
					q |= bit;
				}
				d >>= 1;
			}
			_pf_big[k] = q;
		}
		if (_pf_nint & 1)
			_pf_idig[_pf_nint >> 1] |= (unsigned char)(r << 4);
		else
			_pf_idig[_pf_nint >> 1] = (unsigned char)r;
		_pf_nint++;
	}
}

/* The next digit of the value: the integer part's from the highest, then the
 * fraction's, then zeros. */
static unsigned char
_pf_next(void)
{
	unsigned char k, d;
	unsigned int t;

	if (_pf_back != 10) {
		d = _pf_back;
		_pf_back = 10;
		return d;
	}
	if (_pf_read != _pf_nint) {
		_pf_read++;
		k = _pf_nint - _pf_read;
		d = _pf_idig[k >> 1];
		if (k & 1)
			d >>= 4;
		return d & 15;
	}
	d = 0;
	for (k = 0; k != _pf_fbytes; k++) {
		t = _pf_big[k];
		t = (t << 3) + (t << 1) + d;
		_pf_big[k] = (unsigned char)t;
		d = (unsigned char)(t >> 8);
	}
	return d;
}

/* True when every digit still to come is 0. */
static unsigned char
_pf_rest_zero(void)
{
	unsigned char k;

	while (_pf_read != _pf_nint)
		if (_pf_next() != 0)
			return 0;
	for (k = 0; k != _pf_fbytes; k++)
		if (_pf_big[k] != 0)
			return 0;
	return 1;
}

/* Starts the digits; with skip, at the first one that is not 0, _pf_x then being its
 * decimal exponent. */
static void
_pf_start(unsigned char skip)
{
	unsigned char d;

	_pf_place();
	_pf_x = 0;
	_pf_i = 0;
	if (!skip || (_pf_m[0] | _pf_m[1] | _pf_m[2]) == 0)
		return;
	if (_pf_nint != 0) {
		_pf_x = _pf_nint - 1;
		return;
	}
	for (;;) {
		_pf_x--;
		d = _pf_next();
		if (d != 0)
			break;
	}
	_pf_back = d;
}

/* The next digit as rounded, once _pf_start has begun the digits again. */
static char
_pf_take(void)
{
	unsigned char d;

	if (_pf_carry)
		d = _pf_i == 0;
	else {
		d = _pf_next();
		if (_pf_up) {
			if (_pf_i == _pf_last9)
				d++;
			else if (_pf_i > _pf_last9)
				d = 0;
		}
	}
	_pf_i++;
	return (char)('0' + d);
}

/* "inf" or "nan", in capitals for %E and %G. */
static void
_pf_word(void)
{
	const char *w;
	char c;

	w = "inf";
	if (_pf_m[0] | _pf_m[1] | (_pf_m[2] & 0x7F))
		w = "nan";
	for (;;) {
		c = *w;
		if (c == 0)
			break;
		if (_pf_flags & _PF_UPPER)
			c -= 'a' - 'A';
		_pf_out(c);
		w++;
	}
}

/* What a floating conversion prints: ilen digits before the point (a 0 when there are
 * none), the point, zeros, frac digits, and the exponent when expo is set. */
static int _pf_ilen, _pf_frac;
static unsigned char _pf_zeros, _pf_point, _pf_expo;

/* The digits as _pf_ilen and the others lay them out, and the exponent. */
static void
_pf_print_digits(unsigned char skip)
{
	int k;
#if defined(EFMT) || defined(GFMT)
	int x;
	char t;
#endif

	_pf_start(skip);
	if (_pf_ilen == 0)
		_pf_out('0');
	for (k = 0; k != _pf_ilen; k++)
		_pf_out(_pf_take());
	if (_pf_point)
		_pf_out('.');
	for (k = 0; k != _pf_zeros; k++)
		_pf_out('0');
	for (k = 0; k != _pf_frac; k++)
		_pf_out(_pf_take());
#if defined(EFMT) || defined(GFMT)
	if (!_pf_expo)
		return;
	_pf_out((_pf_flags & _PF_UPPER) ? 'E' : 'e');
	x = _pf_xp;
	if (x < 0) {
		_pf_out('-');
		x = -x;
	} else
		_pf_out('+');
	/* two digits: the formats' decimal exponents lie between -45 and 39; the tens by
	 * subtraction, which needs no division helper */
	t = '0';
	while (x >= 10) {
		x -= 10;
		t++;
	}
	_pf_out(t);
	_pf_out((char)('0' + x));
#endif
}

/* Rounds the value for conversion c at precision prec and lays out its digits; returns
 * their length. The rounding reads the digits it keeps and the rest after them: how
 * rounding to nearest, ties to even, changes them. */
static int
_pf_layout(char c, unsigned char prec)
{
	int len, sig, dec, count, i;
	unsigned char d, n;

	_pf_load();
	/* %e keeps prec + 1 significant digits, %g prec, %f all of the integer part's and
	 * prec more */
	if (c == 'f')
		count = _pf_nint + prec;
	else {
		if (c == 'g' && prec == 0)
			prec = 1;
		count = prec;
		if (c == 'e')
			count++;
	}
	_pf_start(c != 'f');
	_pf_last9 = -1;
	_pf_lastnz = -1;
	d = 0;
	for (i = 0; i != count; i++) {
		d = _pf_next();
		if (d != 9)
			_pf_last9 = i;
		if (d != 0)
			_pf_lastnz = i;
	}
	n = _pf_next();
	_pf_up = 0;
	if (n > 5 || (n == 5 && ((d & 1) || !_pf_rest_zero())))
		_pf_up = 1;
	_pf_carry = 0;
	if (_pf_up && _pf_last9 < 0)
		_pf_carry = 1;
	_pf_x += _pf_carry;
	_pf_zeros = 0;
	_pf_expo = 0;
#ifdef FFMT
	if (c == 'f') {
		_pf_ilen = _pf_nint + _pf_carry;
		_pf_frac = prec;
	} else
#endif
#ifdef EFMT
	if (c == 'e') {
		_pf_ilen = 1;
		_pf_frac = prec;
		_pf_expo = 1;
	} else
#endif
	{
#ifdef GFMT
		/* %g: as %e when the exponent is below -4 or not below prec, else as %f;
		 * without "#" no zeros end the fraction */
		sig = _pf_up ? _pf_last9 : _pf_lastnz;
		if (_pf_carry)
			sig = 0;
		if (_pf_x < -4 || _pf_x >= prec) {
			_pf_ilen = 1;
			_pf_frac = prec - 1;
			_pf_expo = 1;
#ifdef ALTERN
			if (!(_pf_flags & _PF_ALT))
#endif
			if (_pf_frac > sig)
				_pf_frac = sig < 0 ? 0 : sig;
		} else {
			dec = prec - 1 - _pf_x;
#ifdef ALTERN
			if (!(_pf_flags & _PF_ALT))
#endif
			if (dec > sig - _pf_x)
				dec = sig - _pf_x < 0 ? 0 : sig - _pf_x;
			_pf_ilen = 0;
			if (_pf_x >= 0)
				_pf_ilen = _pf_x + 1;
			else {
				/* fewer than dec, which reaches at least the
				 * first digit, one that is not 0 */
				_pf_zeros = (unsigned char)(-1 - _pf_x);
			}
			_pf_frac = dec - _pf_zeros;
		}
#endif
	}
	_pf_point = _pf_frac + _pf_zeros != 0;
#ifdef ALTERN
	if (_pf_flags & _PF_ALT)
		_pf_point = 1;
#endif
	_pf_xp = _pf_x;
	len = (_pf_ilen == 0 ? 1 : _pf_ilen) + _pf_point + _pf_zeros + _pf_frac;
	if (_pf_expo)
		len += 4;
	return len;
}

/* %e, %f, %g (and %E, %G) of the value in _pf_fv, in its field: the sign, and the
 * padding by the width with blanks or, for a number, zeros after the sign. The calls
 * go no deeper than the integer conversions' do: printf may be called from deep down. */
static void
_pf_float(char c)
{
	char sign;
	unsigned char prec, skip, number, fill, pad;
	int len;

	prec = 6;
#ifdef PRECISION
	if (_pf_flags & _PF_PREC)
		prec = _pf_prec;
#endif
	_pf_fields();
	sign = 0;
	if (_pf_neg)
		sign = '-';
#ifdef MANSIGN
	else if (_pf_flags & _PF_PLUS)
		sign = '+';
#endif
#ifdef SPCSIGN
	else if (_pf_flags & _PF_SPACE)
		sign = ' ';
#endif
	number = _pf_exp != 0xFF;
	len = 3;	/* "inf" or "nan" */
	skip = 1;
	if (number)
		len = _pf_layout(c, prec);
	if (c == 'f')
		skip = 0;
	if (sign)
		len++;
	pad = 0;
#ifdef WIDTH
	/* a field of 255 characters or more fills any width */
	if (len < 255)
		pad = _pf_pad((unsigned char)len);
#endif
	fill = 0;
#ifdef FILL
	if (number && (_pf_flags & (_PF_ZERO | _PF_LEFT)) == _PF_ZERO)
		fill = 1;
#endif
#ifdef LEFT
	if (!(_pf_flags & _PF_LEFT))
#endif
	if (!fill)
		_pf_repeat(' ', pad);
	if (sign)
		_pf_out(sign);
	if (fill)
		_pf_repeat('0', pad);
	if (number)
		_pf_print_digits(skip);
	else
		_pf_word();
#ifdef LEFT
	if (_pf_flags & _PF_LEFT)
		_pf_repeat(' ', pad);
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
	unsigned char base;
	char sign;
#endif
#if defined(STAR)
	int star;
#endif
#if defined(STRING) || defined(CHAR)
	const char *s;
	char one;
	unsigned int len, k;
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
		/* A flag character takes the next one; the first other character ends the flags. */
		for (;;) {
			c = *_pf_f;
#ifdef LEFT
			if (c == '-') {
				_pf_flags |= _PF_LEFT;
				_pf_f++;
				continue;
			}
#endif
#ifdef MANSIGN
			if (c == '+') {
				_pf_flags |= _PF_PLUS;
				_pf_f++;
				continue;
			}
#endif
#ifdef SPCSIGN
			if (c == ' ') {
				_pf_flags |= _PF_SPACE;
				_pf_f++;
				continue;
			}
#endif
#ifdef FILL
			if (c == '0') {
				_pf_flags |= _PF_ZERO;
				_pf_f++;
				continue;
			}
#endif
#ifdef ALTERN
			if (c == '#') {
				_pf_flags |= _PF_ALT;
				_pf_f++;
				continue;
			}
#endif
			break;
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
#ifdef _PF_CONVERSIONS
		switch (c) {
#ifdef TEN
		case 'd':
		case 'i':
			/* read with the others below, then made a magnitude and a sign */
			sign = 1;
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
			_pf_v = (unsigned int)va_arg(ap, void *);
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
			k = _pf_length(s);
			/* no width passes 255: a longer string needs no padding */
			len = k > 255 ? 255 : k;
			_pf_pad_before(len);
			for (; k != 0; k--) {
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
#ifdef _PF_FLOAT
#if defined(UPCASE) && defined(EFMT)
		case 'E':
#endif
#if defined(UPCASE) && defined(GFMT)
		case 'G':
#endif
#if defined(UPCASE) && (defined(EFMT) || defined(GFMT))
			_pf_flags |= _PF_UPPER;
			c |= 0x20;
			/* fall through */
#endif
#ifdef EFMT
		case 'e':
#endif
#ifdef FFMT
		case 'f':
#endif
#ifdef GFMT
		case 'g':
#endif
			_pf_fv.b[3] = 0;
			_pf_fv.d = va_arg(ap, double);
			_pf_float(c);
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
#endif
#ifdef _PF_NUMBERS
		if (base == 0)
			continue;
		/* One read for every conversion, signed or not (h changes nothing: a short is
		 * an int), so that the formatter holds one copy of the code that reads a long
		 * and fits a page of QEL12's program memory. */
		if (wide != 4) {
#ifdef LONG
			if (wide == 1)
				_pf_v = va_arg(ap, unsigned long);
			else
#endif
				_pf_v = va_arg(ap, unsigned int);
			if (wide == 3)
				_pf_v = (unsigned char)_pf_v;
		}
#ifdef TEN
		if (sign) {
			/* the sign of the value's own width, over all of _pf_v */
			if (wide == 3)
				_pf_v = (_pf_sint)(signed char)_pf_v;
#ifdef LONG
			else if (wide != 1)
				_pf_v = (_pf_sint)(int)_pf_v;
#endif
			sign = 0;
			/* the top byte's bit (a comparison of the whole value takes more code) */
			if (((unsigned char *)&_pf_v)[sizeof _pf_v - 1] & 0x80) {
				sign = '-';
				_pf_v = -_pf_v;
			} else {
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
		}
#endif
		_pf_number(base, sign);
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
