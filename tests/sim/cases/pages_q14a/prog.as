; Calls and jumps across the four program pages: main on page 0 calls f3 on page 3, which
; calls f1 on page 1, which jumps to f2 on page 2, which returns to f3. Each step appends
; its number to a trail through FSR, by a routine on page 0 that every page calls.
	processor	Q14A
	global	main,_trail
INDF	equ	0
FSR	equ	4

	psect	reset_vec,class=CODE,delta=2
	ljmp	main

	psect	maintext,class=CODE,delta=2
main:
	clrf	_n
	movlw	1
	fcall	record
	fcall	f3
	movlw	9
	fcall	record
done:
	ljmp	done

; W -> _trail[_n++]
record:
	movwf	_t
	movf	_n,w
	addlw	low(_trail)
	movwf	FSR
	movf	_t,w
	movwf	INDF
	incf	_n,f
	return

	psect	far1,class=CODE,delta=2
f1:
	movlw	5
	fcall	record
	ljmp	f2

	psect	far2,class=CODE,delta=2
f2:
	movlw	6
	fcall	record
	return

	psect	far3,class=CODE,delta=2
f3:
	movlw	3
	fcall	record
	fcall	f1
	movlw	4
	fcall	record
	return

	psect	bss,class=COMMON,space=1
_n:	ds	1
_t:	ds	1
_trail:	ds	6
	end	main
