; QEL14E: 24 constants read through FSR1 from program memory (8000h + the table's address:
; the low byte of each retlw word) and stored through FSR0 in linear memory from 2040h,
; which is 60h-6Fh of bank 0 and then A0h-A7h of bank 1.
	processor	Q14EA
	global	main
FSR0L	equ	4
FSR0H	equ	5
FSR1L	equ	6
FSR1H	equ	7

	psect	reset_vec,class=CODE,delta=2
	ljmp	main

	psect	maintext,class=CODE,delta=2
main:
	movlw	low(table)
	movwf	FSR1L
	movlw	high(table)|80h
	movwf	FSR1H
	movlw	40h
	movwf	FSR0L
	movlw	20h
	movwf	FSR0H
	movlw	24
	movwf	_n
copy:
	moviw	FSR1++
	movwi	FSR0++
	decfsz	_n,f
	bra	copy
done:
	bra	done

table:
	retlw	1
	retlw	2
	retlw	3
	retlw	4
	retlw	5
	retlw	6
	retlw	7
	retlw	8
	retlw	9
	retlw	10
	retlw	11
	retlw	12
	retlw	13
	retlw	14
	retlw	15
	retlw	16
	retlw	17
	retlw	18
	retlw	19
	retlw	20
	retlw	21
	retlw	22
	retlw	23
	retlw	24

	psect	bss,class=COMMON,space=1
_n:	ds	1
	end	main
