; QEL12's reset path: execution starts at the last word (movlw with the calibration
; value), wraps to word 0, where the start-up code stores W in OSCCAL. Then a retlw table
; in the first 256 words of a page, read by addwf PCL, and a variable in bank 1 (FSR bit 5).
	processor	Q12A
	global	main,_r,_b1
PCL	equ	2
STATUS	equ	3
FSR	equ	4
OSCCAL	equ	5

	psect	reset_vec,class=CODE,delta=2
	movlw	025h
	psect	reset_wrap,class=ENTRY,delta=2
	movwf	OSCCAL
	clrf	FSR
	ljmp	main

	psect	maintext,class=CODE,delta=2
main:
	movlw	1
	fcall	lookup
	movwf	_r
	banksel	_b1
	movlw	5Ah
	movwf	_b1&1Fh
done:
	ljmp	done

	psect	strings12,class=ENTRY,delta=2
lookup:
	addwf	PCL,f
	retlw	10
	retlw	20

	psect	bssc,class=COMMON,space=1
_r:	ds	1
	psect	bss1,class=BANK1,space=1
_b1:	ds	1
	end	main
