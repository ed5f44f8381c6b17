; Data in all four banks, selected with banksel (RP1:RP0), and a copy from bank 2 to
; bank 3 through FSR with IRP set (addresses 100h-1FFh).
	processor	Q14A
	global	main,_a0,_a1,_src,_dst
INDF	equ	0
STATUS	equ	3
FSR	equ	4

	psect	reset_vec,class=CODE,delta=2
	ljmp	main

	psect	maintext,class=CODE,delta=2
main:
	banksel	_a0
	movlw	10h
	movwf	_a0&7Fh
	banksel	_a1
	movlw	11h
	movwf	_a1&7Fh
	banksel	_src
	movlw	21h
	movwf	_src&7Fh
	movlw	22h
	movwf	(_src+1)&7Fh
	movlw	23h
	movwf	(_src+2)&7Fh
	movlw	24h
	movwf	(_src+3)&7Fh
	bsf	STATUS,7
	clrf	_k
loop:
	movf	_k,w
	addlw	low(_src)
	movwf	FSR
	movf	INDF,w
	movwf	_t
	movf	_k,w
	addlw	low(_dst)
	movwf	FSR
	movf	_t,w
	movwf	INDF
	incf	_k,f
	movf	_k,w
	xorlw	4
	btfss	STATUS,2
	goto	loop
done:
	ljmp	done

	psect	bss0,class=BANK0,space=1
_a0:	ds	1
	psect	bss1,class=BANK1,space=1
_a1:	ds	1
	psect	bss2,class=BANK2,space=1
_src:	ds	4
	psect	bss3,class=BANK3,space=1
_dst:	ds	4
	psect	bssc,class=COMMON,space=1
_k:	ds	1
_t:	ds	1
	end	main
